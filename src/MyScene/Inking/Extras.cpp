/*
 * Ties two pad extras to the ink scene. The strip passes one context to its base and then to the
 * kit panel behind it, and each anchor move writes into the open stroke and has the logic redraw
 * it.
 */
#include "MyScene/Inking/Extras.h"

#include "LIB/TWEEN/Controls/F_UI.h"
#include "MyScene/Inking/InkPad_Logic.h"

using namespace Platform;
using LIB::TWEEN::F_UI;
using UI::Kit::setDefault;

namespace MyScene::Inking {
namespace {

// Works on the caller's context: the base is built before `panel_`, so the panel gets the context
// after these defaults were applied.
InkPanel::ThumbnailsContext stripOf(UI::Kit::Context& context) {
    const InkPanel::ThumbnailsContext usual;
    setDefault(context.itemWidth, usual.itemSize.width());
    setDefault(context.itemHeight, usual.itemSize.height());
    setDefault(context.marginTop, usual.marginTop);
    return {{context.itemWidth, context.itemHeight}, context.marginTop};
}

} // namespace

C_Thumbnails::C_Thumbnails(const QString& kind, const QStringList& names, int columns, MyInterface::IHub& hub,
                           const UI::Kit::ContextPtr& context)
    : InkPanel::C_Thumbnails(kind, names, columns, hub, stripOf(*context)),
      panel_(F_UI::Create(F_UI::PANEL, kind, context)) {
    // Index 0 puts the panel behind the children already there.
    addChildAt(*panel_, 0);
}

A_Anchors::A_Anchors(Sprite& container, InkPad_Model& model, InkPad_Logic& logic)
    : InkPanel::A_Anchors(container, model.SnapSize(), [&model, &logic](int index, QPointF position) {
          // A handle may outlast the stroke that it was added for.
          if (index >= std::ssize(model.Data()))
              return;
          // Looked up on each move, since `Data()` follows the current layer.
          Point& point = model.Data()[static_cast<std::size_t>(index)];
          point.x = toInt(position.x());
          point.y = toInt(position.y());
          logic.Draw();
      }) {}

} // namespace MyScene::Inking
