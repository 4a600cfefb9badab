#pragma once

namespace MyInterface {

/// A scene, as the scene switcher sees it.
class IPage {
public:
    virtual ~IPage() = default;
    /// Leaves the scene: stops listening and takes its view away. The object may live on.
    virtual void Dispose() = 0;
    /// Shows a page that was kept.
    virtual void Resume() = 0;
};

} // namespace MyInterface
