#pragma once

#include "MyClass/Calendar/BitmapCache.h"
#include "MyInterface/IView.h"
#include "Platform/Core/Events.h"

namespace MyClass {

/// Draws text labels and emoji stamps into bitmaps, at the cell size s of its making or its last `Resize`.
class A_TextLabelRender : public Platform::EventDispatcher, public MyInterface::IResize {
public:
    /// A label's text has been set.
    static constexpr Platform::EventType<> COMPLETE{"complete"};

    A_TextLabelRender();
    void Resize() override;

    /// Blends a text label's bar, s × s/4, onto the destination. `colorIndex` counts in the palette "Basic6";
    /// `zindex` is a `PeriodPlace`.
    void DrawAt(Platform::BitmapData destination, int x, int y, const QString& text, int colorIndex,
                int zindex);
    /// Blends an emoji stamp, s/2 square. Colour and place mean nothing to it.
    void DrawEmojiAt(Platform::BitmapData destination, int x, int y, const QString& text, int colorIndex = 0,
                     int zindex = 0);
    /// Makes the stamps of these emoji that are not at hand yet, several at a time, so that a month full of
    /// them draws sooner. Its own stamp drawing is all that the other threads run.
    void PrepareStamps(const QStringList& texts);

    /// For stamp buttons. Both replace all that the destination holds: one of s × s/4 for a label, and one of
    /// any size for emoji, which have no use for the colour.
    void DrawLabel(const QString& text, Platform::Rgb color, Platform::BitmapData destination);
    void DrawEmoji(const QString& text, Platform::Rgb color, Platform::BitmapData destination);

private:
    Platform::BitmapData makeBar(const QString& text, Platform::Rgb color, int zindex);
    Platform::BitmapData makeStamp(const QString& text) const;
    void drawCaption(Platform::BitmapData& destination, const QString& text);
    Platform::BitmapData renderEmoji(const QString& text) const;

    int gridSize_;
    Platform::GlowFilter glow_;
    std::vector<Platform::Rgb> palette_;
    BitmapCache cache_;
};

} // namespace MyClass
