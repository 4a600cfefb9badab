#include "Platform/Device/Window.h"

#include "Platform/Core/Scheduler.h"
#include "Platform/Device/Keys.h"
#include "Platform/Device/Runtime.h"
#include "Platform/Text/EditWidget.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtEvents>

namespace Platform {

namespace {

/// Its repeats would go back through every screen and then quit.
bool isBackKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Back;
}

} // namespace

Window::Window(Runtime& runtime) : runtime_(runtime) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setMouseTracking(true);
    // With no focus policy, a tap beside an edit field leaves the keyboard with the field.
    setFocus();
}

QSize Window::stageSize() const {
    return size() * devicePixelRatioF();
}

std::vector<EditWidget*> Window::editWidgets() const {
    std::vector<EditWidget*> widgets;
    for (QObject* child : children()) {
        if (auto* widget = dynamic_cast<EditWidget*>(child))
            widgets.push_back(widget);
    }
    return widgets;
}

void Window::refresh() {
    Damage fresh;
    Renderer::collectDamage(runtime_.stage(), fresh);
    const QTransform toWindow = QTransform::fromScale(1 / devicePixelRatioF(), 1 / devicePixelRatioF());
    for (const QRect& area : fresh.areas()) {
        damage_.add(area);
        update(toWindow.mapRect(QRectF(area)).toAlignedRect());
    }
}

const QImage& Window::frame() {
    if (frame_.size() != runtime_.stage().size()) {
        frame_ = QImage(runtime_.stage().size(), QImage::Format_RGB32);
        damage_.add(frame_.rect());
    }
    paintDamage(frame_);
    return frame_;
}

void Window::paintDamage(QPaintDevice& device) {
    const Damage damage = std::exchange(damage_, {});
    for (const QRect& area : damage.areas()) {
        QPainter painter(&device);
        painter.setClipRect(area);
        painter.fillRect(area, Qt::white);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        Renderer::paint(painter, runtime_.stage(), {}, area);
    }
}

void Window::paintEvent(QPaintEvent* event) {
    // Where a stage pixel is a pixel of the window's own buffer, the stage is painted there: a picture of
    // its own would cost fresh pages and a copy of the whole stage. Areas that Qt asks for within one that
    // changed join it, so each is painted as a whole, as in the picture. The picture, if a pixel ratio of
    // before needed one, would miss what is painted here, so it goes.
    if (devicePixelRatioF() == 1) {
        frame_ = {};
        for (const QRect& area : event->region())
            damage_.add(area);
        paintDamage(*this);
        return;
    }
    const QImage& picture = frame();
    QPainter painter(this);
    painter.scale(1 / devicePixelRatioF(), 1 / devicePixelRatioF());
    painter.drawImage(0, 0, picture);
}

bool Window::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: onMouse(*static_cast<QMouseEvent*>(event)); break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: onTouch(*static_cast<QTouchEvent*>(event)); break;
    case QEvent::TouchCancel: runtime_.route([&] { runtime_.input().cancel(); }); break;
    case QEvent::Wheel: onWheel(*static_cast<QWheelEvent*>(event)); break;
    case QEvent::Leave: runtime_.route([&] { runtime_.input().leave(); }); break;
    case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (const bool repeats = runtime_.keyRepeats().repeats(key); !repeats || !isBackKey(key))
            runtime_.key(Events::KeyDown, translateKey(key));
        break;
    }
    case QEvent::KeyRelease:
        runtime_.keyRepeats().repeats(*static_cast<QKeyEvent*>(event));
        runtime_.key(Events::KeyUp, translateKey(*static_cast<QKeyEvent*>(event)));
        break;
    case QEvent::WindowStateChange: runtime_.setInBackground(isMinimized()); break;
    case QEvent::Close:
        runtime_.close();
        // The window stays while it says what quitting loses.
        if (!runtime_.hasExited()) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::Resize:
    case QEvent::ScreenChangeInternal: runtime_.resize(stageSize()); return QWidget::event(event);
    default: return QWidget::event(event);
    }
    event->accept();
    return true;
}

void Window::handleInput(const QInputEvent& event, const std::function<void()>& route) {
    // Events wait in queues, so the shortest delay seen is the best guess of the offset. A long one means
    // that the input system's clock has wrapped or slept.
    const double now = host().clock();
    const double offset = now - static_cast<double>(event.timestamp());
    if (!inputClockOffset_ || offset < *inputClockOffset_ || offset > *inputClockOffset_ + 2000)
        inputClockOffset_ = offset;
    const double time = event.timestamp() == 0 ? now : now - (offset - *inputClockOffset_);
    runtime_.route([&] {
        Scheduler::get().inputTime = static_cast<qint64>(time);
        route();
        Scheduler::get().inputTime.reset();
    });
}

void Window::onMouse(const QMouseEvent& event) {
    const QPointF point = event.position() * devicePixelRatioF();
    const bool down = event.type() != QEvent::MouseButtonRelease;
    if (event.button() == Qt::BackButton) {
        KeyEvent key;
        key.keyCode = KeyCode::Back;
        runtime_.key(down ? Events::KeyDown : Events::KeyUp, key);
        return;
    }
    // The left button is the first finger.
    constexpr int MouseFinger = -1;
    InputRouter& input = runtime_.input();
    if (event.type() == QEvent::MouseMove) {
        handleInput(event, [&] {
            if (runtime_.stage().isPointerDown())
                input.touchMove(MouseFinger, point);
            else
                input.move(point);
        });
    } else if (event.button() == Qt::LeftButton && down) {
        QGuiApplication::inputMethod()->commit();
        handleInput(event, [&] { input.touchBegin(MouseFinger, point); });
    } else if (event.button() == Qt::LeftButton) {
        handleInput(event, [&] { input.touchEnd(MouseFinger, point); });
    }
}

void Window::onTouch(const QTouchEvent& event) {
    InputRouter& input = runtime_.input();
    if (event.type() == QEvent::TouchBegin)
        QGuiApplication::inputMethod()->commit();
    handleInput(event, [&] {
        for (const QEventPoint& touch : event.points()) {
            const QPointF point = touch.position() * devicePixelRatioF();
            if (touch.state() == QEventPoint::Pressed) {
                input.touchBegin(touch.id(), point);
            } else if (touch.state() == QEventPoint::Updated) {
                input.touchMove(touch.id(), point);
            } else if (touch.state() == QEventPoint::Released) {
                input.touchEnd(touch.id(), point);
                input.stopHovering();
            }
        }
    });
}

void Window::onWheel(const QWheelEvent& event) {
    // A touchpad sends many small parts of a notch.
    wheelNotches_ += event.angleDelta().y() / 120.0;
    const double whole = std::trunc(wheelNotches_);
    wheelNotches_ -= whole;
    if (whole != 0)
        handleInput(event, [&] { runtime_.input().wheel(event.position() * devicePixelRatioF(), whole); });
}

} // namespace Platform
