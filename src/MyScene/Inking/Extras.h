#pragma once

#include "MyScene/InkPanel/Extras/A_Anchors.h"
#include "MyScene/InkPanel/Extras/C_Thumbnails.h"
#include "UI/Kit/Context.h"

// The pad has a slot for each of these, and its own view leaves both empty.
namespace MyScene::Inking {

class InkPad_Logic;
class InkPad_Model;

/// The ink scene's strip of layer buttons, on a panel of the kit.
class C_Thumbnails : public InkPanel::C_Thumbnails {
public:
    C_Thumbnails(const QString& kind, const QStringList& names, int columns, MyInterface::IHub& hub,
                 const UI::Kit::ContextPtr& context);

    void SetSize(double width, double height) override { panel_->SetSize(width, height); }

private:
    std::unique_ptr<UI::Kit::Control> panel_;
};

/// The ink scene's handles, moving the points of the current layer's stroke in progress.
class A_Anchors : public InkPanel::A_Anchors {
public:
    A_Anchors(Platform::Sprite& container, InkPad_Model& model, InkPad_Logic& logic);
};

} // namespace MyScene::Inking
