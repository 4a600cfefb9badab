#pragma once

#include "MyInterface/IHub.h"
#include "MyInterface/IPage.h"
#include "Platform/Display/ResizeWatcher.h"
#include "Platform/Display/Sprite.h"
#include "Platform/Text/TextInput.h"

namespace MyScene::Locale {

/// The developer's restart tool, behind Ctrl+Shift+R: Enter builds the main page anew with the number typed,
/// Backspace goes back.
class P_Locale : public Platform::Sprite, public MyInterface::IPage, private MyInterface::IHub {
public:
    P_Locale();

    void Resume() override;
    void Dispose() override;

    /// 0 when the text is no number.
    int GetInputValue() const;

private:
    void Send(const QString& type, const MyInterface::Message& data) override;
    void onKeyDown(Platform::KeyEvent& key);
    void draw();

    Platform::TextInput input_;
    Platform::ResizeWatcher watcher_;
};

} // namespace MyScene::Locale
