#pragma once

#include "MyInterface/IView.h"
#include "MyScene/Shared/CalendarWindow.h"
#include "MyScene/StampPanel/Model.h"
#include "Platform/Core/Tween.h"

#include <optional>

namespace MyScene::StampPanel {

/// The colours that a label can have. The swatch under the finger rises, and is chosen when the touch ends.
class C_ColorMenu : public MyInterface::SpriteView {
public:
    C_ColorMenu(Model& model, const Shared::CalendarWindow& window);

    /// Lowers the raised swatch; the choice stays.
    void Resize() override;
    /// Raises a swatch, without telling the model. An index outside the colours is ignored.
    void FocusAt(int index);
    int stripWidth() const { return stripWidth_; }

    void SetVisibility(bool visible) { setVisible(visible); }
    /// The place last touched.
    int GetIndex() const { return touched_; }
    void SetIndex(int index) { touched_ = index; }
    /// A tap on a key changes nothing here.
    void ClickAt(int /*key*/) {}
    /// Drops the swatches and stops their tween.
    void Dispose();

private:
    void touchAt(const Platform::PointerEvent& event);
    void endTouch();

    Model& model_;
    const Shared::CalendarWindow& window_;
    int stripWidth_ = 1;
    std::vector<Platform::Shape> swatches_;
    Platform::Shape* raised_ = nullptr;
    int selected_ = 0;
    int touched_ = 0;
    bool touching_ = false;
    Platform::Tween rising_;
    Platform::Tween sinking_;
    /// Taken at the first sink after the strip was laid out.
    std::optional<double> sinkFrom_;
};

} // namespace MyScene::StampPanel
