#pragma once

#include "Platform/Display/Sprite.h"
#include "Platform/Storage/StoreNews.h"

namespace Platform {

struct Application {
    /// Names the storage folder and the application folder.
    QString name;
    QString title;
    /// Within the application folder.
    QString iconPath;
    /// Makes the document object, which is then put on the stage.
    std::function<std::unique_ptr<Sprite>()> makeDocument;
    /// Another application's name, to use its application folder. The storage stays apart.
    QString sharesFolderOf = {};
    /// Pictures the document asks for first, decoded on threads while the window opens: within the
    /// application folder, and within the storage folder.
    QStringList firstPictures = {};
    QStringList firstStoredPictures = {};
    /// Databases the document opens first, within the storage folder: checked on threads while the window
    /// opens.
    QStringList firstStores = {};
    /// The document shown in place of the other when the storage folder cannot be used at all, which says
    /// so. The run then ends with a failure status once the window closes; without one, at once.
    std::function<std::unique_ptr<Sprite>(const QString& folder, StoreProblem why)> makeRefusal = {};
};

/// Runs the application in a desktop window until it quits. Returns the exit status.
int runOnDesktop(int argc, char** argv, const Application& application);

} // namespace Platform
