#pragma once

#include "Platform/Text/TextField.h"
#include "UI/Kit/Context.h"

namespace UI::Kit {

/// A rounded face of `bgColor` inside a ring of `lineColor`.
class UI_Panel : public Control {
public:
    UI_Panel(const QString& name, ContextPtr context);

    void Draw();
    void Redraw() override;
    void Refresh() override { Redraw(); }
    void OnNotify() { Redraw(); }
};

/// A box of wrapped text.
class UI_Console : public Control {
public:
    UI_Console(const QString& name, ContextPtr context);

    /// Also puts the prompt back in place of the text.
    void Draw();
    void Redraw() override { Draw(); }

    const QString& Text() const { return field_.text(); }
    void SetText(const QString& text) { field_.setText(text); }
    void AppendText(const QString& text) { SetText(Text() + text); }
    void ClearText() { SetText({}); }
    void OnNotify(const QString& text) { SetText(text); }

private:
    Platform::TextField field_;
};

/// A button without a caption, which sends its name to `Hub_Menu`.
class UI_Button : public Control {
public:
    explicit UI_Button(const QString& name, ContextPtr context = {});

    void Draw();
    void Redraw() override;
    void SetCmdType(const QString& type) { cmdType_ = type; }
    void OnClick();

private:
    void drawRing(Platform::Rgb color);

    QString cmdType_;
    /// Apart from the face, so that hovering replaces the ring and piles nothing up.
    Platform::Shape ring_;
};

/// The test panel menu: three buttons on a panel.
class UI_Menu : public Control {
public:
    static inline const QString IdleButton = QStringLiteral("パネルボタン1");
    static inline const QString YearButton = QStringLiteral("パネルボタン2");
    static inline const QString PadButton = QStringLiteral("パネルボタン3");

    UI_Menu(const QString& name, ContextPtr context);

    void Draw() {}
    void OnNotify() {}

private:
    std::unique_ptr<Control> panel_;
    std::vector<std::unique_ptr<UI_Button>> buttons_;
};

/// The menu as the prototype's window shows it, on a panel that fits its buttons.
std::unique_ptr<Control> makeTestMenu();

} // namespace UI::Kit
