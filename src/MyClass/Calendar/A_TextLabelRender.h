#pragma once

#include "MyClass/Calendar/BitmapCache.h"
#include "MyInterface/IView.h"
#include "Platform/Core/Events.h"
#include "Platform/Core/HelperThreads.h"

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
    /// Makes the pictures of these labels that are not at hand yet, several at a time on threads of its own,
    /// so that a month full of new ones draws sooner. Making pictures is all that those threads run.
    void Prepare(const std::vector<Label>& labels);
    /// Starts making them at the present cell size and returns at once, for a drawing that has other work to
    /// do before its labels. The next `Prepare` takes them.
    void PrepareAhead(const std::vector<Label>& labels);
    /// Lets the threads that make pictures load what they need for that cell size before any picture is
    /// asked for: Qt loads fonts for each thread anew, and for one thread at a time.
    static void WarmUp(int gridSize);

    /// For stamp buttons. Both replace all that the destination holds: one of s × s/4 for a label, and one of
    /// any size for emoji, which have no use for the colour.
    void DrawLabel(const QString& text, Platform::Rgb color, Platform::BitmapData destination);
    void DrawEmoji(const QString& text, Platform::Rgb color, Platform::BitmapData destination);

private:
    /// Makes the pictures of one cell size. A copy may go on working on another thread while the renderer
    /// is resized.
    struct Maker {
        int gridSize;
        Platform::GlowFilter glow;

        Platform::BitmapData bar(const QString& text, Platform::Rgb color, int zindex) const;
        Platform::BitmapData stamp(const QString& text) const;
        void drawCaption(Platform::BitmapData& destination, const QString& text) const;
        Platform::BitmapData emoji(const QString& text) const;
    };
    struct Recipe {
        QString key;
        /// Works on copies: it may run on any thread.
        std::function<Platform::BitmapData()> make;
        bool hasCaption;
        bool emoji;
    };
    /// Pictures under way on the helpers, and the cell size they are for.
    struct Batch {
        int gridSize = 0;
        std::vector<Recipe> recipes;
        std::shared_ptr<std::vector<Platform::BitmapData>> pictures;
        Platform::HelperThreads::Batch jobs;
    };

    Recipe recipeOf(const Label& label) const;
    Platform::BitmapData pictureOf(const Label& label);
    void keep(const Recipe& recipe, const Platform::BitmapData& picture);
    Batch startMaking(const std::vector<Label>& labels);
    /// Waits for the batch and keeps its pictures, unless the cell size has changed since it began.
    void finish(const Batch& batch);

    Maker maker_;
    std::vector<Platform::Rgb> palette_;
    BitmapCache cache_;
    std::optional<Batch> ahead_;
};

} // namespace MyClass
