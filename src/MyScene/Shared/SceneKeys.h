#pragma once

#include "MyInterface/IHub.h"
#include "Platform/Display/InputEvents.h"
#include "Platform/Display/ResizeWatcher.h"

namespace MyScene::Shared {

struct KeyOptions {
    /// Off in a scene where Backspace edits text.
    bool backspaceGoesBack = true;
    /// Whether Ctrl+Q saves and quits.
    bool canQuit = true;
};

/// The keys that every scene has: sends "Back", "Cancel", "Undo" and "Redo" to the hub.
class SceneKey {
public:
    explicit SceneKey(MyInterface::IHub& hub, KeyOptions options = {}) : hub_(&hub), options_(options) {}

    void Exec(Platform::KeyEvent& key);
    void Dispose() { hub_ = nullptr; }

private:
    MyInterface::IHub* hub_;
    KeyOptions options_;
};

/// Ties a page to the stage: keys go to its key handler, and a resize is measured before `layOut` runs.
/// It measures the stage when it is made too, so a page declares it ahead of its view.
class SceneFrame : public Platform::Object {
public:
    SceneFrame(SceneKey& key, std::function<void()> layOut);

    /// Makes up for a resize that came while it was stopped.
    void Listen();
    void Stop();
    /// Measures the stage and lays the page out now, as a resize would.
    void LayOut();

private:
    SceneKey& key_;
    std::function<void()> layOut_;
    Platform::ResizeWatcher watcher_;
};

} // namespace MyScene::Shared
