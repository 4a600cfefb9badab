#pragma once

#include "Platform/Display/Sprite.h"

#include <map>
#include <set>

namespace MyScene::InkPanel {

/// Reads two fingers on the pad: apart or together is a zoom step, the same way a cursor step. The first move
/// that is clear decides, and the last lift reports it.
class TwoFingers : public Platform::Object {
public:
    struct Track {
        QPointF start;
        QPointF latest;
    };
    /// A text of `CONST::EDIT`, one of `CONST::DIR`, or neither.
    struct Decision {
        QString zoom = {};
        QString direction = {};

        bool isMade() const { return !zoom.isEmpty() || !direction.isEmpty(); }
    };

    TwoFingers(Platform::Sprite& pad, std::function<void()> began, std::function<void(const Decision&)> ended)
        : pad_(pad), began_(std::move(began)), ended_(std::move(ended)) {}

    /// The device reports raw touch points from the one to the other. A gesture under way ends undecided.
    void RegisterEvent();
    void RemoveEvent();

    /// Both fingers must have moved further than `reach`. The cursor goes against the fingers, as if they
    /// pushed the calendar.
    static Decision Judge(const Track& first, const Track& second, double reach);

private:
    void onBegin(Platform::TouchEvent& touch);
    void onMove(const Platform::TouchEvent& touch);
    void onLift(const Platform::TouchEvent& touch);
    void cancel();
    void end();

    Platform::Sprite& pad_;
    std::function<void()> began_;
    std::function<void(const Decision&)> ended_;
    std::map<int, Track> tracks_;
    std::set<int> down_;
    bool isOn_ = false;
    Decision decision_;
};

} // namespace MyScene::InkPanel
