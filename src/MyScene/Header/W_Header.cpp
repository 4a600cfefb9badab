/*
 * Passes the header type to the icon bar, offers a default row of ids and leaves the undo cells to
 * the command stack.
 */
#include "MyScene/Header/W_Header.h"

#include "EVENT/CommandStack.h"

namespace MyScene::Header {

W_Header::W_Header(Platform::Sprite& page, MyInterface::IHub& hub, QStringList ids)
    : IconBar(page, hub, std::move(ids), {Bar::BarType::Header}) {}

QStringList W_Header::BackOnly() {
    using namespace CONST::RES;
    return {back_arrow, NULL_, NULL_, NULL_, NULL_, NULL_};
}

void W_Header::CheckUndoRedo() {
    EVENT::RefreshUndoButtons(*this);
}

} // namespace MyScene::Header
