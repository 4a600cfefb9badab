#pragma once

#include "MyScene/StampPanel/Commands.h"

#include "MyDataClass/CalPos.h"
#include "MyInterface/IHub.h"

namespace MyScene::StampPanel {

class View;

enum class StampSource { List, Favourite, Typed };

/// Carries one stamp from its press to a day, a favourite slot or the trash. What counts is where the stamp's
/// picture is, not the pointer.
class StampDrag : public Platform::Object {
public:
    StampDrag(Context context, View& view) : context_(std::move(context)), view_(view) {}

    void Begin(StampSource source, const MyInterface::StampPress& press);
    /// Puts the stamp away without dropping it.
    void Cancel();
    bool IsActive() const { return active_; }

private:
    void showTargets(bool dragging);
    void onMove();
    void onRelease();
    std::optional<MyDataClass::CalPosMN> dayAt(QPointF point) const;
    std::optional<QPointF> targetCornerAt(QPointF point) const;
    void dropOnTrash();
    void dropOnSlot(int slot);
    void dropOnDay(MyDataClass::CalPosMN day, QPointF point);

    Context context_;
    View& view_;
    bool active_ = false;
    StampSource source_ = StampSource::List;
    int index_ = 0;
    /// As it was at the press: the typed text can change during the drag.
    QString entry_;
    QPointF start_;
    bool hasMoved_ = false;
};

} // namespace MyScene::StampPanel
