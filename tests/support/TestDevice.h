#pragma once

#include "Platform/Device/Device.h"
#include "Platform/Display/Stage.h"

#include <QDateTime>
#include <QImage>
#include <QTemporaryDir>

#include <cerrno>
#include <limits>
#include <map>

namespace Platform {
class Runtime;
}

namespace Testing {

/// Makes the offscreen Qt application, if there is none yet, and ends it.
void startQt();
void stopQt();

struct DeviceOptions {
    QSize size{720, 1280};
    QString language = "en-US";
    QString timeZone = "America/New_York";
    QDate today{2026, 3, 18};
    QTime time{10, 30};
    /// Empty for the real one.
    QString applicationFolder = {};
    std::map<QString, std::shared_ptr<Platform::NativeExtension>> extensions = {};
    /// How long answers run before input gets its turn. With 0, every answer of the start waits for the input
    /// that comes first, as on a machine too busy to finish the start before the user begins.
    double answerSlice = std::numeric_limits<double>::infinity();
};

struct Modifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};
inline constexpr Modifiers Ctrl{.ctrl = true};

/// What can become of a database behind the app's back. `Damaged` is junk throughout; the next three strike
/// the page in the middle of the file: 48 bytes in its middle, its page header, or the file cut there.
enum class StoreFault { Damaged, Overwritten, PageHeader, Truncated, Locked, ReadOnly, Full };

/// The real platform in an offscreen window, with a clock that moves by hand and temporary storage.
/// Make one before anything that needs the stage, the queue, timers or files. Input goes through the window
/// as the system's would, and the answer queue is dry when any of these calls returns.
class TestDevice {
public:
    explicit TestDevice(DeviceOptions options = {});
    TestDevice(const TestDevice&) = delete;
    TestDevice& operator=(const TestDevice&) = delete;
    virtual ~TestDevice();

    Platform::Stage& stage();
    /// Runs the answer queue dry.
    void settle();
    /// Runs app code as a handler would, then settles.
    void run(const std::function<void()>& action);
    /// Moves the clock, firing timers and frames on the way.
    void advance(int milliseconds);
    /// Sets the wall clock; no timer fires.
    void setNow(const QDateTime& now);
    /// No timer runs and nobody listens for frames.
    bool isIdle() const;

    void press(QPointF point);
    /// `queued`: the move happened so many milliseconds ago and waited in the system's queue.
    void move(QPointF point, int queued = 0);
    void release(QPointF point);
    /// Holds for 50 ms.
    void tap(QPointF point);
    /// In the middle of the object's bounds.
    void tap(const Platform::DisplayObject& object);
    /// Press, `steps` moves 16 ms apart, release.
    void drag(QPointF from, QPointF to, int steps = 8);
    void wheel(QPointF point, int notches);
    void touchBegin(int finger, QPointF point);
    void touchMove(int finger, QPointF point);
    void touchEnd(int finger, QPointF point);

    /// A code of `Platform::KeyCode`, a capital letter or a digit. Goes to the edit field that has the focus,
    /// or else to the stage.
    void key(int keyCode, Modifiers modifiers = {});
    /// Into the edit field that has the focus; false when none has.
    bool type(const QString& text);
    /// As a keyboard sends them to a busy app: a press and a release for each key, all waiting in the
    /// system's queue before the first is handled, and each going wherever the keyboard is when its turn
    /// comes. No answer runs first.
    void typeQueued(const QString& text);
    void keyQueued(int keyCode, Modifiers modifiers = {});
    /// Holds a key down through that many of the display's repeats, each sent as an X display sends it: a
    /// release and a press at one time stamp, which Qt does not flag. Then lets go.
    void holdKey(int keyCode, int repeats);

    void resize(QSize size);
    void toBackground();
    void toForeground();
    /// As the window's close button does.
    void closeWindow();
    bool hasExited() const;
    /// Ends this run without any event (so close first, unless it is to be a crash) and starts another on the
    /// same storage, with an empty stage.
    void reboot();

    /// What the window shows, edit fields included.
    QImage picture();
    /// Brings the screen up to date, as happens after every event in a real window.
    void paint();
    /// Saves the picture as NAME.png in the folder that BELLWICK_SHOTS names, if it is set.
    void saveShot(const QString& name);

    QString storagePath(const QString& relative = {}) const;
    QString desktopPath(const QString& relative = {}) const;
    /// Asks one of the databases through a connection of its own: "db/MyDatabase.db". Texts throughout;
    /// NULL reads as "NULL".
    std::vector<QStringList> query(const QString& database, const QString& sql) const;
    /// Strikes one of the databases and returns its bytes as they then are: damages it, locks it as another
    /// program would until this device ends, makes SQLite take it for read-only, or (for all files and
    /// statements) makes every write fail as on a full disk.
    QByteArray breakStore(const QString& database, StoreFault fault);
    /// What SQLite can still read of a database's bytes, asking for one row at a time by its row id, from 1
    /// to `lastId`. Texts, as `query` gives them.
    static std::vector<QStringList> readOneByOne(const QByteArray& bytes, const QString& table, int lastId);

    /// Asked before every file write or removal (with the path) and every writing statement and commit (with
    /// its text). True makes it fail, as on a full disk.
    std::function<bool(const QString& what)> failWrite;
    /// The system's error number that such a write fails with.
    int failWriteAs = ENOSPC;
    QStringList openedLinks;
    /// What would have gone to standard error.
    QStringList failures;

protected:
    Platform::Runtime& runtime() const { return *runtime_; }

private:
    void boot();
    void sendMouse(int type, QPointF point, int queued = 0);
    void sendTouch(int finger, QPointF point, int state);

    DeviceOptions options_;
    QTemporaryDir folder_;
    double clock_ = 0;
    qint64 epoch_ = 0;
    bool buttonDown_ = false;
    QStringList locks_;
    std::unique_ptr<Platform::Runtime> runtime_;
};

/// Every descendant of that type, bottom first.
template <class T>
std::vector<T*> findAll(const Platform::Sprite& root) {
    std::vector<T*> found;
    for (auto* child : root.children()) {
        if (auto* match = dynamic_cast<T*>(child))
            found.push_back(match);
        if (const auto* container = dynamic_cast<const Platform::Sprite*>(child)) {
            const auto below = findAll<T>(*container);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

/// The topmost object of that type that is shown on the stage, or null.
template <class T>
T* findShown() {
    T* topmost = nullptr;
    for (T* object : findAll<T>(Platform::stage())) {
        if (object->isShown())
            topmost = object;
    }
    return topmost;
}

} // namespace Testing

// So that failed expectations are readable.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QDate& date, std::ostream* out);
void PrintTo(const QDateTime& date, std::ostream* out);
void PrintTo(const QPointF& point, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);
void PrintTo(const QRectF& rect, std::ostream* out);
