#pragma once

#include "UI/Kit/Controls.h"

#include <optional>

namespace UI::Kit {

/// A colour swatch. A click marks it and sends its id and colour; unmarking the others is its owner's
/// business.
class BtnWithShape : public Control {
public:
    static constexpr Platform::Rgb COLOR_NORMAL = 0xFFFFFF;
    static constexpr Platform::Rgb COLOR_HIGHLIGHT1 = 0xFF9933;
    static constexpr Platform::Rgb COLOR_HIGHLIGHT2 = 0xFF0000;
    static constexpr Platform::Rgb COLOR_DARK = 0x888888;

    BtnWithShape(int id, MyInterface::IHub* hub, ContextPtr context = {});

    Platform::Rgb Color() const { return context().fillColor; }
    void SetCmdType(const QString& type) { cmdType_ = type; }
    void OnClick();

    bool IsFocused() const { return focused_; }
    void SetFocus();
    void ClearFocus();
    bool IsActive() const { return active_; }
    /// Making it active also focuses it.
    void SetActive(bool active);
    void Refresh() override { draw(COLOR_NORMAL); }

private:
    void draw(Platform::Rgb outline);

    int id_;
    MyInterface::IHub* hub_;
    QString cmdType_;
    bool active_ = true;
    bool focused_ = false;
};

/// Rows of swatches on a panel. They send "UpdateLineColor" with their index and colour to the record's hub.
class Panel_ColorPicker : public UI_Panel {
public:
    /// Without `colors` it shows the record's palette, which may have columns and a swatch size of its own.
    Panel_ColorPicker(const QString& kind, std::optional<std::vector<Platform::Rgb>> colors, int columns,
                      ContextPtr context);

    const QString& Kind() const { return name(); }
    /// Marks that swatch alone; none for an index below 0. One past the last swatch is ignored.
    void FocusAt(int index);
    void ClickAt(const QString& /*key*/) {}
    void Dispose();

    void Refresh() override {}
    void Redraw() override {}

private:
    std::vector<std::unique_ptr<BtnWithShape>> swatches_;
};

} // namespace UI::Kit
