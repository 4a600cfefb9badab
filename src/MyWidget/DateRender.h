#pragma once

#include "MyInterface/IView.h"
#include "MyWidget/DateTexts.h"
#include "Platform/Core/Run.h"

namespace MyWidget {

/// Writes a day into a picture, in the device's language and for the present cell size.
class DateRender : public MyInterface::IResize {
public:
    /// Replaces the picture's content. `date` is a cell's or an item's, so 23:00 stands for the day after.
    void Render(Platform::BitmapData& picture, const QDateTime& date) const;
    /// Takes up a change of language.
    void Resize() override { texts_ = DateTexts(); }

    /// Replaces the destination's content by what `work` shows, cut to its visible bounds, centred, and
    /// squeezed across only where it is wider than the destination. A wholly transparent `work` leaves it
    /// clear.
    static void CentreByBounds(Platform::BitmapData& destination, const Platform::BitmapData& work);

private:
    virtual void draw(Platform::BitmapData& picture, const DateTexts& texts, QDate day) const = 0;

    DateTexts texts_;
};

namespace MemoDetail {
/// The long form in blue, stretched across the picture.
class A_DateRender : public DateRender {
public:
    static A_DateRender& getInstance() { return Platform::perRun<A_DateRender>(); }

private:
    friend Platform::PerRun;
    A_DateRender() = default;
    void draw(Platform::BitmapData& picture, const DateTexts& texts, QDate day) const override;
};
} // namespace MemoDetail

namespace MemoCard {
/// Month and day over the weekday.
class A_DateRender : public DateRender {
public:
    static A_DateRender& getInstance() { return Platform::perRun<A_DateRender>(); }

private:
    friend Platform::PerRun;
    A_DateRender() = default;
    void draw(Platform::BitmapData& picture, const DateTexts& texts, QDate day) const override;
};
} // namespace MemoCard

namespace DateBar {
/// The long form in violet, centred, and squeezed only when it is too wide.
class A_DateRender : public DateRender {
public:
    static A_DateRender& getInstance() { return Platform::perRun<A_DateRender>(); }

    /// A month-day pattern per language tag, in any case. No language has one of its own yet, so each
    /// gives the empty text.
    static QString MonthDayFormat(const QString& locale);

private:
    friend Platform::PerRun;
    A_DateRender() = default;
    void draw(Platform::BitmapData& picture, const DateTexts& texts, QDate day) const override;
};
} // namespace DateBar

} // namespace MyWidget
