#pragma once

#include "MyClass/MainPage/StampSprite.h"
#include "MyDataClass/CalPos.h"

namespace MyClass {

struct CalendarSurface;

/// Where a label was let go. The picture's centre decides, not the finger.
struct LabelDrop : Platform::Event {
    int label = 0;
    /// The centre, in the calendar panel's coordinates.
    MyDataClass::CalPosXY calPosXY;
    /// None outside the days, and when the drag was cancelled.
    std::optional<MyDataClass::CalPosMN> calPosMN;
    /// The picture's top-left corner, in the same coordinates.
    QPointF corner;
};

/// A colour label on its way from the bar to a day: the holder, the drop zone and the hover frame.
class LabelDrag : public Platform::EventDispatcher {
public:
    /// Ends every drag.
    static constexpr Platform::EventType<LabelDrop> Dropped{"dropped"};

    LabelDrag(Platform::Sprite& page, CalendarSurface& surface);

    void Resize();
    /// `source` is the label's picture in the bar.
    void Start(int label, const Platform::Bitmap& source);
    /// Does nothing when there is no drag.
    void Cancel();

private:
    LabelDrop getPointerPosXYOnCalendar() const;
    void OnPointerMoved();
    void OnPointerReleased();
    void end(LabelDrop drop);

    Platform::Sprite& page_;
    CalendarSurface& surface_;
    StampSprite holder_;
    C_DropZone dropZone_;
    int selectedIndex_ = 0;
};

} // namespace MyClass
