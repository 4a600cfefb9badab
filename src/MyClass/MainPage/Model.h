#pragma once

#include "MyClass/Storage/A_DataManager.h"
#include "MyClass/Storage/R.h"
#include "MyInterface/ModelBase.h"
#include "Platform/Display/Bitmap.h"

namespace MyClass {

/// The main page's model: it opens the stores, and keeps the label pictures and the pending memo edit.
class Model : public MyInterface::ModelBase {
public:
    /// Answers `Init` and `Resize`.
    static constexpr Platform::EventType<> LOADED{"loaded"};

    /// Opens the stores and publishes them, the settings and the resource loader in `App` until it goes.
    void Init();
    /// Loads the label sheet of the present cell size.
    void Resize();

    /// Stores a pending memo edit, and whatever an earlier save could not write.
    void Save() override;
    void Dispose() override;
    ~Model() override;

    /// The picture of a colour label; transparent when the sheet is missing.
    Platform::BitmapData GetStampBitmapData(int index);

    /// Pins a label on the calendar panel, where it stands in for a new item until the item layer is drawn.
    void AddColorStampBitmap(const Platform::BitmapData& picture, QPointF position);
    void ClearColorStampBitmap() { colorStampList_.clear(); }

private:
    A_Sqlite store_;
    A_DataManager db_{store_};
    R rsrc_;
    std::map<int, Platform::BitmapData> dictPixmap_;
    std::vector<std::unique_ptr<Platform::Bitmap>> colorStampList_;
};

} // namespace MyClass
