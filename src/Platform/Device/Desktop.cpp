#include "Platform/Device/Desktop.h"

#include "Platform/Core/Run.h"
#include "Platform/Device/Runtime.h"
#include "Platform/Device/Window.h"
#include "Platform/Storage/Pictures.h"
#include "Platform/Storage/Sql.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLockFile>
#include <QPixmap>
#include <QScreen>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <csignal>
#include <fcntl.h>
#include <future>
#include <thread>
#include <unistd.h>

namespace Platform {

namespace {

constexpr QSize SmallestStage(320, 320);
constexpr QSize OpeningSizes[] = {{720, 1280}, {540, 960}, {480, 800}, {960, 540}};

/// SIGTERM and SIGINT, as events of the main loop.
class QuitSignals {
public:
    QuitSignals() {
        if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        struct sigaction action {};
        action.sa_handler = [](int) { [[maybe_unused]] const auto written = ::write(pipe_[1], "q", 1); };
        action.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
    }

    int descriptor() const { return pipe_[0]; }

private:
    static inline int pipe_[2] = {-1, -1};
};

QString findApplicationFolder(const QString& name) {
    const QDir executables(QCoreApplication::applicationDirPath());
    const QString beside = executables.filePath("share/" + name);
    const QString installed = QDir::cleanPath(executables.filePath("../share/" + name));
    return QFileInfo(beside).isDir() || !QFileInfo(installed).isDir() ? beside : installed;
}

QStringList systemLanguages() {
    QStringList languages = QLocale::system().uiLanguages();
    languages.removeAll("C");
    return languages;
}

/// As `Files::storagePath` will give them, before there is a host to ask.
QStringList storagePaths(const QString& folder, const QStringList& relativePaths) {
    QStringList paths;
    for (const QString& relativePath : relativePaths)
        paths.append(folder + u'/' + relativePath);
    return paths;
}

Host desktopHost(const Application& application, const QString& storageFolder, QTimer& alarm) {
    Host host;
    host.storageFolder = storageFolder;
    host.applicationFolder = findApplicationFolder(
        application.sharesFolderOf.isEmpty() ? application.name : application.sharesFolderOf);
    host.desktopFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    host.languages = systemLanguages();
    QElapsedTimer sinceStart;
    sinceStart.start();
    host.clock = [sinceStart] { return static_cast<double>(sinceStart.nsecsElapsed()) / 1e6; };
    host.wakeAfter = [&alarm](double milliseconds) {
        if (milliseconds < 0)
            alarm.stop();
        else
            alarm.start(static_cast<int>(std::ceil(milliseconds)));
    };
    host.answerSlice = 150;
    host.openLink = [](const QString& address) { QDesktopServices::openUrl(QUrl(address)); };
    // Queued, since the main loop may not be running yet.
    host.exit = [] { QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); }); };
    return host;
}

/// Makes the storage folder when missing and takes its lock; says why not, or nothing. Taking the lock waits
/// for the disk, so it goes on beside the next steps of the start. A stale lock makes it read the file
/// through Qt's objects, so it starts only once Qt's application object exists.
QString lockStorage(const QString& folder, QLockFile& lock) {
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot make the folder %1: %2").arg(folder, qt_error_string());
    lock.setStaleLockTime(0);
    // Removing succeeds only when no living process holds the lock. One that cannot even be written, as on a
    // full disk, does not keep the user from their calendar.
    if (lock.tryLock() || lock.error() != QLockFile::LockFailedError ||
        (lock.removeStaleLockFile() && lock.tryLock()))
        return {};
    return "already running on " + folder;
}

/// Why the storage folder cannot be used at all, if it cannot: it is no folder, or it cannot be made or
/// written.
std::optional<StoreProblem> unusableFolder(const QString& folder) {
    if (QFileInfo(folder).isDir())
        return ::access(QFile::encodeName(folder).constData(), W_OK) == 0
                   ? std::nullopt
                   : std::optional(problemOfError(errno, folder));
    // It could not be made.
    const StoreProblem why = problemOfError(0, folder);
    return why == StoreProblem::Other ? StoreProblem::ReadOnly : why;
}

/// Checks the application folder and the outcome of `lockStorage`; says why not.
bool claimStorage(const Host& host, const QString& lockFailure) {
    const QString failure = !QFileInfo(host.applicationFolder).isDir()
                                ? "the application folder is missing: " + host.applicationFolder
                                : lockFailure;
    if (!failure.isEmpty())
        reportFailure(failure);
    return failure.isEmpty();
}

void open(Window& window, const Application& application) {
    const double density = window.devicePixelRatioF();
    const QSize room = window.screen()->availableSize() * density;
    const auto* fitting = std::find_if(std::begin(OpeningSizes), std::end(OpeningSizes),
                                       [&](QSize size) { return size.boundedTo(room) == size; });
    window.setMinimumSize(SmallestStage / density);
    window.resize((fitting != std::end(OpeningSizes) ? *fitting : room) / density);
    window.setWindowTitle(application.title);
    window.show();
    // Decoded meanwhile: see runOnDesktop.
    if (!application.iconPath.isEmpty())
        window.setWindowIcon(QIcon(QPixmap::fromImage(Pictures::builtIn(application.iconPath).image())));
    // Showing applies -geometry, which the widget would only learn of after the first layout.
    window.resize(window.windowHandle()->size());
    window.activateWindow();
}

} // namespace

// Until Qt's application object exists, no thread but this one makes a Qt object or asks Qt for a thread:
// Qt may take such a thread for its main thread, which ends, and the window then never answers. The threads
// that start before it (the early pictures) use Qt's plain values alone; the rest start after it.
int runOnDesktop(int argc, char** argv, const Application& application) {
    // Whatever a thread may do all the same, Qt has learnt by then which one is its main thread.
    QThread::currentThread();
    const QuitSignals quitSignals;
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QCoreApplication::setApplicationName(application.name);
    const QString storageFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Decoded while Qt's application object is made, which takes a while.
    Pictures::EarlyPictures storedPictures(storagePaths(storageFolder, application.firstStoredPictures));
    const QApplication qt(argc, argv);
    QLockFile lock(storageFolder + "/lock");
    auto locking = std::async(std::launch::async, lockStorage, storageFolder, std::ref(lock));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setDesktopFileName(application.name);
    // Reading the system's fonts takes a while, and can go on beside the first steps of the start. Qt
    // guards its font database, and the thread ends before the application does.
    const std::jthread fonts([] { QFontDatabase::families(); });
    const std::jthread databaseDriver(&SqlConnection::loadDriver);

    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    Host host = desktopHost(application, storageFolder, alarm);
    const QString lockFailure = locking.get();
    if (const auto why = unusableFolder(storageFolder); why && application.makeRefusal) {
        reportFailure(lockFailure.isEmpty() ? "cannot write in the folder " + storageFolder : lockFailure);
        Runtime runtime(std::move(host));
        const QSocketNotifier signalled(quitSignals.descriptor(), QSocketNotifier::Read);
        QObject::connect(&alarm, &QTimer::timeout, &runtime.window(), [&] { runtime.wake(); });
        QObject::connect(&signalled, &QSocketNotifier::activated, &runtime.window(),
                         [&] { runtime.close(); });
        open(runtime.window(), application);
        std::unique_ptr<Sprite> refusal;
        runtime.handle([&] {
            refusal = application.makeRefusal(storageFolder, *why);
            runtime.stage().addChild(*refusal);
        });
        QApplication::exec();
        return EXIT_FAILURE;
    }
    if (!claimStorage(host, lockFailure))
        return EXIT_FAILURE;

    Runtime runtime(std::move(host));
    SqlConnection::checkAhead(storagePaths(storageFolder, application.firstStores));
    Pictures::decodeAhead(application.firstPictures + QStringList{application.iconPath});
    storedPictures.handOver();
    Window& window = runtime.window();
    const QSocketNotifier signalled(quitSignals.descriptor(), QSocketNotifier::Read);
    QObject::connect(&alarm, &QTimer::timeout, &window, [&] { runtime.wake(); });
    QObject::connect(&signalled, &QSocketNotifier::activated, &window, [&] { runtime.close(); });
    QObject::connect(&qt, &QGuiApplication::applicationStateChanged, &window,
                     [&](Qt::ApplicationState state) {
                         runtime.setInBackground(state == Qt::ApplicationSuspended || window.isMinimized());
                     });
    open(window, application);

    std::unique_ptr<Sprite> document;
    runtime.handle([&] {
        document = application.makeDocument();
        runtime.stage().addChild(*document);
    });
    return QApplication::exec();
}

} // namespace Platform
