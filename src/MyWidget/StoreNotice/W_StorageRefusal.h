#pragma once

#include "MyWidget/StoreNotice/Texts.h"
#include "Platform/Display/ResizeWatcher.h"
#include "Platform/Display/Sprite.h"
#include "Platform/Text/TextField.h"

namespace MyWidget::StoreNotice {

/// The whole window of a start that cannot use its storage folder: which folder and why, and a button that
/// ends the run.
class W_StorageRefusal : public Platform::Sprite {
public:
    W_StorageRefusal(const QString& folder, Platform::StoreProblem why);

    /// Title, folder line, folder, reason, button.
    QStringList GetTexts() const;

private:
    void layOut();

    Platform::Shape card_;
    Platform::TextField title_;
    Platform::TextField lead_;
    Platform::TextField folder_;
    Platform::TextField reason_;
    Platform::Sprite close_;
    Platform::TextField closeCaption_;
    Platform::ResizeWatcher watcher_;
};

} // namespace MyWidget::StoreNotice
