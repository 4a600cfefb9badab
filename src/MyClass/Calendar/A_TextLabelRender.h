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
    /// What the month's item list draws: a text label, or an emoji stamp.
    struct Label {
        QString text;
        bool emoji = false;
        int colorIndex = 0;
        int zindex = 0;
    };
    /// Makes the pictures of these labels that are not at hand yet, several at a time, so that a month full
    /// of new ones draws sooner. Making pictures is all that the other threads run.
    void Prepare(const std::vector<Label>& labels);

    /// For stamp buttons. Both replace all that the destination holds: one of s × s/4 for a label, and one of
    /// any size for emoji, which have no use for the colour.
    void DrawLabel(const QString& text, Platform::Rgb color, Platform::BitmapData destination);
    void DrawEmoji(const QString& text, Platform::Rgb color, Platform::BitmapData destination);

private:
    struct Recipe {
        QString key;
        /// Reads nothing that changes while pictures are made: it may run on any thread.
        std::function<Platform::BitmapData()> make;
        bool hasCaption;
    };
    Recipe recipeOf(const Label& label) const;
    Platform::BitmapData pictureOf(const Label& label);
    void keep(const Recipe& recipe, const Platform::BitmapData& picture);

    Platform::BitmapData makeBar(const QString& text, Platform::Rgb color, int zindex) const;
    Platform::BitmapData makeStamp(const QString& text) const;
    void drawCaption(Platform::BitmapData& destination, const QString& text) const;
    Platform::BitmapData renderEmoji(const QString& text) const;

    int gridSize_;
    Platform::GlowFilter glow_;
    std::vector<Platform::Rgb> palette_;
    BitmapCache cache_;
};

} // namespace MyClass
