#pragma once

#include "Platform/Display/Renderer.h"

#include <QWidget>

#include <future>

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
    /// The stage as it is now.
    const QImage& frame();
    /// Makes the frame for the stage's present size, its pages touched on another thread until the first
    /// paint: fresh pages are slow to come by.
    void readyFrame();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool /*next*/) override { return false; }

private:
    void onMouse(const QMouseEvent& event);
    void onTouch(const QTouchEvent& event);
    void onWheel(const QWheelEvent& event);
    void handleInput(const QInputEvent& event, const std::function<void()>& route);

    Runtime& runtime_;
    QImage frame_;
    /// Writes the pixels of `frame_` while valid; ends before them.
    std::future<void> frameReadying_;
    Damage damage_;
    /// Our clock less the input system's.
    std::optional<double> inputClockOffset_;
    double wheelNotches_ = 0;
};

} // namespace Platform
