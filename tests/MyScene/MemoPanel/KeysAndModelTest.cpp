#include "MyScene/MemoPanel/Hub.h"
#include "MyScene/MemoPanel/Model.h"
#include "support/TestDevice.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

struct RecordingHub : MyInterface::IHub {
    void Send(const QString& type, const MyInterface::Message& data) override {
        sent.append((type + " " + MyInterface::TextOf(data)).trimmed());
    }
    QStringList sent;
};

} // namespace

TEST(MemoKeys, SendWhatEachKeyMeansAndLeaveLettersToTheEditor) {
    const struct {
        int keyCode;
        bool ctrl;
        QString sent;
    } cases[] = {
        {KeyCode::Up, false, "moveCursor up"},
        {'S', true, "file save"},
        {'X', true, "Select"},
        {KeyCode::Delete, false, "Delete"},
        {KeyCode::Escape, false, "Cancel"},
        {'Z', true, "Undo"},
        {'Y', true, "Redo"},
        {KeyCode::Back, false, "Back"},
        {'S', false, ""},
        {'X', false, ""},
        {KeyCode::Backspace, false, ""},
        {KeyCode::Enter, false, ""},
    };
    for (const auto& c : cases) {
        RecordingHub hub;
        MyScene::MemoPanel::Key keys(hub);
        KeyEvent key;
        key.keyCode = c.keyCode;
        key.ctrl = c.ctrl;
        keys.Exec(key);
        EXPECT_EQ(hub.sent.join(", "), c.sent) << c.keyCode;
    }
}

TEST(MemoModel, TellsOfAnotherInputTextOnly) {
    Testing::TestDevice device;
    struct Listener : Object, MyInterface::IOnNotified {
        void OnNotified(const QString& name, const MyInterface::Notice& data) override {
            heard.append(name + " " + data.text);
        }
        QStringList heard;
    } listener;
    MyScene::MemoPanel::Model model;
    model.AddListener(&listener, MyScene::MemoPanel::Changed::InputText);
    model.SetInputText("a");
    model.SetInputText("a");
    model.SetInputText("");
    EXPECT_EQ(listener.heard, QStringList({"inputTextChanged a", "inputTextChanged "}));
    EXPECT_EQ(model.InputText(), "");
    EXPECT_EQ(model.SelectedIndex, -1);
}
