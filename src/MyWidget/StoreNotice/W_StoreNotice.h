#pragma once

#include "MyWidget/StoreNotice/Texts.h"
#include "Platform/Core/Timer.h"
#include "Platform/Core/Tween.h"
#include "Platform/Display/ResizeWatcher.h"
#include "Platform/Display/Sprite.h"
#include "Platform/Text/TextField.h"

namespace MyWidget::StoreNotice {

/// A dark card with a headline and a reason, drawn at the width it is given; its height follows the text.
class NoticeCard : public Platform::Sprite {
public:
    NoticeCard();

    /// `unit` is the cell size that the text and the margins scale with.
    void Draw(const Message& message, Platform::Rgb accent, double width, double unit);

private:
    Platform::Shape face_;
    Platform::TextField title_;
    Platform::TextField detail_;
};

/// What became of the user's work in the storage, over every scene near the foot of the stage, for a few
/// seconds. Each piece of news takes the place of the one shown before. It takes no input.
class W_StoreNotice : public Platform::Sprite {
public:
    /// Listens to the storage's news from now on.
    W_StoreNotice();

    void Show(const Platform::StoreNews& news);
    bool IsShowing() const { return isOnStage(); }
    /// What it shows, or last showed.
    const Message& GetMessage() const { return message_; }

private:
    void layOut();
    void fadeOut();
    void keepOnTop();

    Platform::StoreNews::Kind kind_ = Platform::StoreNews::Kind::NotStored;
    Message message_;
    NoticeCard card_;
    Platform::Tween fade_;
    Platform::Timer hold_;
    Platform::Timer raise_;
    Platform::ResizeWatcher watcher_;
};

} // namespace MyWidget::StoreNotice
