#pragma once

#include <algorithm>
#include <functional>
#include <future>
#include <optional>
#include <vector>

namespace Platform {

/// A value for each key, made one after another on a thread of its own, for the thread that asked to take
/// each once. `make` must touch nothing that another thread uses. Ending waits for the thread.
template <class Key, class Value>
class MadeAhead {
public:
    MadeAhead(std::vector<Key> keys, std::function<Value(const Key&)> make)
        : keys_(std::move(keys)), taken_(keys_.size()),
          made_(std::async(std::launch::async, [this, keys = keys_, make = std::move(make)] {
              for (const Key& key : keys)
                  values_.push_back(make(key));
          })) {}
    MadeAhead(const MadeAhead&) = delete;
    MadeAhead& operator=(const MadeAhead&) = delete;

    /// Waits for the thread only when a value of that key is left; empty when none is.
    std::optional<Value> take(const Key& key) {
        for (std::size_t k = 0; k < keys_.size(); ++k) {
            if (keys_[k] == key && !taken_[k]) {
                taken_[k] = true;
                made_.wait();
                return std::move(values_[k]);
            }
        }
        return std::nullopt;
    }

private:
    std::vector<Key> keys_;
    std::vector<bool> taken_;
    /// The thread's until it is done.
    std::vector<Value> values_;
    /// Ends first, so waits for the thread before the values go.
    std::future<void> made_;
};

} // namespace Platform
