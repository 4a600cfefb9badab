#pragma once

#include "MyInterface/IHub.h"
#include "MyInterface/IModel.h"
#include "MyWidget/TouchScrollSwipe/W_TouchScrollSwipe.h"
#include "Platform/Text/TextField.h"

// Parts of the main page that no screen of the shipped app shows.
namespace MyClass {

/// Green text over the whole stage, for devices without a console. It leaves the pointer alone.
class DeviceLog : public Platform::Sprite {
public:
    DeviceLog();

    void Append(const QString& line) { Set(text_.text() + line + u'\n'); }
    void Set(const QString& text);

private:
    Platform::TextField text_;
};

/// Slides the page up by four cells to show the month's memo cards under it, and back.
class MemoListSlide {
public:
    MemoListSlide(Platform::Sprite& page, MyInterface::IModel& model);

    void PageUp();
    void PageDown();

private:
    void slideTo(double y, std::function<void()> finished = {});

    Platform::Sprite& page_;
    MyWidget::TouchScrollSwipe::W_TouchScrollSwipe list_;
    Platform::Tween slide_;
};

/// Sends "btnClick" with its caption.
class B_MenuBtn : public Platform::Sprite {
public:
    B_MenuBtn(MyInterface::IHub& hub, const QString& caption);

private:
    Platform::TextField caption_;
};

/// A plain menu of three buttons, an alternative to the dot menu.
class C_Menu : public Platform::Sprite {
public:
    explicit C_Menu(MyInterface::IHub& hub);

private:
    std::vector<std::unique_ptr<B_MenuBtn>> buttons_;
};

} // namespace MyClass
