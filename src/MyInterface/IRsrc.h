#pragma once

#include <QString>

namespace MyInterface {

/// Loads resources by their ids.
class IRsrc {
public:
    virtual ~IRsrc() = default;

    virtual void LoadAsync(const QString& id) = 0;
    virtual void PrepareAsync() = 0;
};

} // namespace MyInterface
