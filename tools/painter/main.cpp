// Paints every built-in picture of the app.

#include "NameLists.h"
#include "Picture.h"

#include "MyRes/SheetGeometry.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QThreadPool>

#include <atomic>
#include <cstdio>
#include <map>

namespace {

using namespace Painter;

void report(const QString& subject, const char* problem) {
    std::fprintf(stderr, "painter: %s: %s\n", qUtf8Printable(subject), problem);
}

// Paints nothing yet: the entries hold closures, which writeAll runs on its threads.
Catalogue allPictures(const NameLists& names) {
    Catalogue pictures;
    addArtwork(pictures);
    for (int s : MyRes::CellSizes) {
        addGridSheets(pictures, s, names);
        addMiniSheets(pictures, s);
        addBadgeSheets(pictures, s);
        addAlmanacSheets(pictures, s, names);
    }
    return pictures;
}

// Creates the picture's folders first, since QImageWriter does not. Both a failed paint and a
// failed write leave here as a Failure.
void write(const Picture& picture, const QDir& folder) {
    const QFileInfo file(folder, picture.path);
    folder.mkpath(file.absolutePath());
    QImageWriter writer(file.absoluteFilePath(), "png");
    if (!writer.write(picture.paint()))
        throw Failure(writer.errorString());
}

bool writeAll(const Catalogue& pictures, const QDir& folder) {
    // The seven sizes of a sheet go to one thread, which then shapes their texts only once.
    std::map<QString, Catalogue> families;
    for (const Picture& picture : pictures)
        families[QFileInfo(picture.path).fileName()].push_back(picture);

    // Tasks on several threads may clear this flag, hence the atomic. It is never set back to
    // true.
    std::atomic<bool> succeeded = true;
    QThreadPool pool;
    for (const auto& entry : families) {
        // `family` refers to an element of the map, not to the loop variable, so it stays valid
        // after this iteration. The first Failure ends its own family only; the other families are
        // still written.
        pool.start([&succeeded, folder = folder.absolutePath(), &family = entry.second] {
            for (const Picture& picture : family) {
                try {
                    write(picture, folder);
                } catch (const Failure& failure) {
                    report(picture.path, failure.what());
                    succeeded = false;
                    return;
                }
            }
        });
    }
    // The tasks hold references to `families` and `succeeded`, so both must outlive them, and the
    // result is final only after this wait.
    pool.waitForDone();
    return succeeded;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the application object, whose constructor picks the platform plugin.
    // Offscreen lets the fonts work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The program's own name counts as the first of the three. The exit code is 2 for wrong usage,
    // 1 for a failure and 0 when everything was written.
    if (arguments.size() != 3) {
        report("usage", "bellwick_painter NAME_LISTS_FOLDER APPLICATION_FOLDER");
        return 2;
    }
    try {
        const NameLists names = readNameLists(arguments[1]);
        return writeAll(allPictures(names), arguments[2]) ? 0 : 1;
    } catch (const Failure& failure) {
        report("name lists", failure.what());
        return 1;
    }
}
