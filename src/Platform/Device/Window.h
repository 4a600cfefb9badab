#pragma once

#include "Platform/Display/Renderer.h"

#include <QWidget>

class QInputEvent;
class QTouchEvent;

namespace Platform {

class EditWidget;
class Runtime;

/// Shows the stage, one stage pixel to a device pixel, and passes the system's input to the runtime.
class Window : public QWidget {
public:
    explicit Window(Runtime& runtime);

    QSize stageSize() const;
    std::vector<EditWidget*> editWidgets() const;

    /// Asks for a repaint of whatever has changed on the stage.
    void refresh();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool /*next*/) override { return false; }

private:
    void onMouse(const QMouseEvent& event);
    void onTouch(const QTouchEvent& event);
    void onWheel(const QWheelEvent& event);
    void handleInput(const QInputEvent& event, const std::function<void()>& route);
    /// The stage as it is now, for a window whose pixels are not the stage's.
    const QImage& frame();
    /// Paints what has changed since the last call, and forgets it.
    void paintDamage(QPaintDevice& device);

    Runtime& runtime_;
    QImage frame_;
    /// What has changed since the last paint, in stage pixels.
    Damage damage_;
    /// Our clock less the input system's.
    std::optional<double> inputClockOffset_;
    double wheelNotches_ = 0;
};

} // namespace Platform
