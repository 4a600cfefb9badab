#pragma once

#include "MyScene/StatPanel/Controls.h"
#include "Platform/Display/Bitmap.h"

namespace MyScene::StatPanel {

/// A period's text in the pixel font and an icon button, on a half-transparent ground.
class PeriodRow : public MyInterface::SpriteView {
public:
    const QString& text() const { return text_; }
    void UpdateLabel(const QString& text);
    /// Shows or hides the button.
    void SetState(bool shown) { button_.setVisible(shown); }
    bool GetState() const { return button_.isVisible(); }
    void SetSize(QSizeF size);
    void Resize() override;

protected:
    enum class Kind { Label, Entry };

    PeriodRow(Kind kind, const QString& name, QString text, Platform::Rgb fill);

private:
    Kind kind_;
    QString text_;
    Platform::Rgb fill_;
    QSizeF size_;
    Platform::Bitmap caption_;
    B_ShapeBtn button_;
};

/// The chosen period, with a triangle at its right.
class B_ListRoot : public PeriodRow {
public:
    explicit B_ListRoot(const QString& text);
};

/// An entry of the list, with a check mark at its left while it is the chosen one.
class B_ListItem : public PeriodRow {
public:
    B_ListItem(int index, const QString& text);

    int index() const { return index_; }

private:
    int index_;
};

/// The list of periods: one column in portrait; months, weeks and days side by side in landscape.
class B_MenuPanel : public MyInterface::SpriteView {
public:
    /// The entries are drawn by the first `Resize`.
    explicit B_MenuPanel(const QStringList& texts);

    void SetUnselectedAll();
    void SetSelectedAt(int index) { entries_.at(index).SetState(true); }
    /// The marks stay while the cell size does.
    void Resize() override;

    /// Of the entries, without border and pointer.
    double width() const override { return size_.width(); }
    double height() const override { return size_.height(); }

private:
    void drawPointer();

    std::deque<B_ListItem> entries_;
    Platform::Shape pointer_;
    QSizeF size_;
    /// What the entries were last drawn for; 0 before the first `Resize`.
    int cell_ = 0;
};

/// Shows the chosen period in 4 × 1 cells. Any click on it opens or closes the list above it, and one on an
/// entry sends "MenuClick" with the entry's index first.
class C_Period : public ChoiceControl {
public:
    C_Period(Model& model, MyInterface::IHub& hub);

    void Resize() override;
    void OnNotified(const QString& name, const MyInterface::Notice& data) override;
    void Show() override {}

private:
    void onClick(Platform::PointerEvent& click) override;
    void markChosen();

    B_MenuPanel list_;
    B_ListRoot label_;
};

} // namespace MyScene::StatPanel
