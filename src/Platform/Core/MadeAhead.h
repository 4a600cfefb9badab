#pragma once

#include "Platform/Core/HelperThreads.h"

#include <functional>
#include <future>
#include <optional>
#include <vector>

namespace Platform {

/// A value for each key, made one after another on the run's ahead threads, for the thread that asked to take
/// each once. `make` must touch nothing that another thread uses. Letting go waits for nothing: what is still
/// being made is then never taken.
template <class Key, class Value>
class MadeAhead {
public:
    MadeAhead(std::vector<Key> keys, std::function<Value(const Key&)> make)
        : keys_(keys), taken_(keys_.size()), made_(ahead([keys = std::move(keys), make = std::move(make)] {
              std::vector<Value> values;
              values.reserve(keys.size());
              for (const Key& key : keys)
                  values.push_back(make(key));
              return values;
          })) {}
    MadeAhead(const MadeAhead&) = delete;
    MadeAhead& operator=(const MadeAhead&) = delete;

    /// Waits for the values only when one of that key is left; empty when none is.
    std::optional<Value> take(const Key& key) {
        for (std::size_t k = 0; k < keys_.size(); ++k) {
            if (keys_[k] == key && !taken_[k]) {
                taken_[k] = true;
                if (made_.valid())
                    values_ = made_.get();
                return std::move(values_[k]);
            }
        }
        return std::nullopt;
    }

private:
    std::vector<Key> keys_;
    std::vector<bool> taken_;
    std::future<std::vector<Value>> made_;
    std::vector<Value> values_;
};

} // namespace Platform
