/*
 * Runs the program on a simulated device: an offscreen window, a temporary folder and a clock that
 * moves only when a test advances it. `boot` hands the runtime its folders, clocks and callbacks;
 * input methods then turn taps, keys and touches into Qt events or router calls. Work goes through
 * `run`, which also carries out deferred deletions, and `advance` wakes the runtime at each due
 * time. The storage functions read the databases through connections of their own or damage the
 * files, so that a test can check what was stored and how failures are met.
 */
#include "support/TestDevice.h"

#include "Platform/Core/Dates.h"
#include "Platform/Core/Scheduler.h"
#include "Platform/Device/Keys.h"
#include "Platform/Device/Runtime.h"
#include "Platform/Device/Window.h"
#include "Platform/Text/Clusters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUrl>
#include <QWindow>
#include <QtEndian>
#include <QtEvents>

#include <ostream>
#include <stdexcept>

using namespace Platform;

namespace Testing {

namespace {

// One application serves all devices of the process until `stopQt` ends it.
std::unique_ptr<QApplication> application;

QWidget& keyReceiver(Window& window) {
    // Without a focused widget the window itself gets the key; `type` takes that as a sign that
    // there is nowhere to type.
    return window.focusWidget() ? *window.focusWidget() : window;
}

void sendKey(Window& window, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    // The receiver is looked up for press and release separately, since the press may move the
    // focus.
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, qtKey, modifiers, text);
        QCoreApplication::sendEvent(&keyReceiver(window), &event);
    }
}

Qt::KeyboardModifiers qtModifiers(Modifiers modifiers) {
    return Qt::KeyboardModifiers()
        .setFlag(Qt::ControlModifier, modifiers.ctrl)
        .setFlag(Qt::ShiftModifier, modifiers.shift)
        .setFlag(Qt::AltModifier, modifiers.alt);
}

// Qt's window gives each key to the widget that has the focus when the key's turn comes.
void queueKey(Window& window, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(window.windowHandle(), new QKeyEvent(type, qtKey, modifiers, text));
}

} // namespace

void startQt() {
    // QApplication keeps referring to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "bellwick-test";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    // Must be set before the application is built, which is when Qt picks its platform plug-in.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen plug-in warns of every window feature that it lacks.
    static const QtMessageHandler standard =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith("This plugin does not support") && !message.startsWith("QStandardPaths"))
                standard(type, context, message);
        });
    application = std::make_unique<QApplication>(argc, argv);
    // A cursor that does not blink keeps pictures independent of the moment they are taken.
    QApplication::setCursorFlashTime(0);
}

void stopQt() {
    application.reset();
}

TestDevice::TestDevice(DeviceOptions options) : options_(std::move(options)) {
    startQt();
    // The zone has to be in force before the start time is worked out as local time below. It
    // applies to the whole process.
    qputenv("TZ", options_.timeZone.toUtf8());
    tzset();
    setNow(localTime(options_.today, options_.time));
    QDir().mkpath(storagePath());
    QDir().mkpath(desktopPath());
    boot();
}

TestDevice::~TestDevice() {
    // Removing the connections ends the exclusive locks that `breakStore` took.
    for (const QString& lock : locks_)
        QSqlDatabase::removeDatabase(lock);
}

void TestDevice::boot() {
    // The callbacks below hold `this`, so the runtime must not outlive the device.
    Host host;
    host.storageFolder = storagePath();
    host.desktopFolder = desktopPath();
    host.applicationFolder = options_.applicationFolder.isEmpty()
                                 ? QCoreApplication::applicationDirPath() + "/share/bellwick"
                                 : options_.applicationFolder;
    if (!options_.language.isEmpty())
        host.languages = {options_.language};
    host.clock = [this] { return clock_; };
    // Built on the same clock as the timers, so advancing moves the time of day along with them.
    host.wallClock = [this] { return QDateTime::fromMSecsSinceEpoch(epoch_ + static_cast<qint64>(clock_)); };
    host.openLink = [this](const QString& address) { openedLinks.append(address); };
    host.openExtension = [this](const QString& id) { return options_.extensions[id]; };
    host.report = [this](const QString& what) { failures.append(what); };
    host.answerSlice = options_.answerSlice;
    // Returns 0 to let a write through, or the error number to report. An empty `failWrite`
    // refuses nothing.
    host.refusesWrite = [this](const QString& what) {
        return failWrite && failWrite(what) ? failWriteAs : 0;
    };
    runtime_ = std::make_unique<Runtime>(std::move(host));
    runtime_->window().resize(options_.size);
    runtime_->window().show();
    runtime_->window().activateWindow();
    QCoreApplication::processEvents();
}

void TestDevice::reboot() {
    // The old runtime goes before a new one starts. The clock, the stored files and `failWrite`
    // stay as they are, so a fault set earlier still holds after the restart.
    runtime_.reset();
    buttonDown_ = false;
    boot();
}

Stage& TestDevice::stage() {
    return runtime_->stage();
}

void TestDevice::settle() {
    run([] {});
}

void TestDevice::run(const std::function<void()>& action) {
    runtime_->handle(action);
    // Outside an event loop Qt leaves deferred deletions waiting unless they are asked for by
    // type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestDevice::advance(int milliseconds) {
    settle();
    const double end = clock_ + milliseconds;
    // No timer fires while quitting, which may still wait for a while.
    for (auto due = Scheduler::get().nextDue(); due && *due <= end && !runtime_->isExiting() && !hasExited();
         due = Scheduler::get().nextDue()) {
        // The clock jumps from one due time to the next: from 1000, advancing 300 with timers at
        // 1100 and 1250 stops at both and ends at 1300. An overdue timer fires without turning the
        // clock back.
        clock_ = std::max(clock_, *due);
        runtime_->wake();
    }
    clock_ = end;
    // The loop above stops while quitting, so this single wake at the final time lets the runtime
    // see that its wait is over.
    if (runtime_->isExiting())
        runtime_->wake();
}

void TestDevice::setNow(const QDateTime& now) {
    // Shifts the offset and not the clock, so due timers are untouched. With the clock at 5000 the
    // offset is `now` less 5000 ms, and both add up to `now`.
    epoch_ = now.toMSecsSinceEpoch() - static_cast<qint64>(clock_);
}

bool TestDevice::isIdle() const {
    // Lets pending work run first, as it may set or clear a timer.
    runtime_->handle([] {});
    return !Scheduler::get().nextDue();
}

void TestDevice::sendMouse(int type, QPointF point, int queued) {
    QMouseEvent event(static_cast<QEvent::Type>(type), point, point,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttonDown_ ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    // `queued` dates the event back, as if it had waited: at clock 500 with 30 the stamp is 470.
    event.setTimestamp(static_cast<quint64>(clock_ - queued));
    QCoreApplication::sendEvent(&runtime_->window(), &event);
}

void TestDevice::press(QPointF point) {
    // Set before sending, because a press event lists its own button as held; a release clears it
    // first for the same reason.
    buttonDown_ = true;
    sendMouse(QEvent::MouseButtonPress, point);
}

void TestDevice::move(QPointF point, int queued) {
    sendMouse(QEvent::MouseMove, point, queued);
}

void TestDevice::release(QPointF point) {
    buttonDown_ = false;
    sendMouse(QEvent::MouseButtonRelease, point);
}

void TestDevice::tap(QPointF point) {
    press(point);
    advance(50);
    release(point);
}

void TestDevice::tap(const DisplayObject& object) {
    tap(object.boundsIn(stage()).center());
}

void TestDevice::drag(QPointF from, QPointF to, int steps) {
    press(from);
    // Moves in equal steps 16 ms apart. The last one lands exactly on `to`, where the button is
    // released.
    for (int step = 1; step <= steps; ++step) {
        advance(16);
        move(from + (to - from) * step / steps);
    }
    release(to);
}

void TestDevice::wheel(QPointF point, int notches) {
    // Qt counts 120 units for one notch of a usual wheel.
    QWheelEvent event(point, point, {}, {0, 120 * notches}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&runtime_->window(), &event);
}

void TestDevice::sendTouch(int finger, QPointF point, int state) {
    // Qt's public constructors cannot give a touch point its position in a widget, so fingers go in one step
    // behind the window.
    InputRouter& input = runtime_->input();
    runtime_->route([&] {
        if (state == QEventPoint::Pressed) {
            input.touchBegin(finger, point);
        } else if (state == QEventPoint::Updated) {
            input.touchMove(finger, point);
        } else {
            input.touchEnd(finger, point);
            // A lifted finger points at nothing, so hovering ends with the touch.
            input.stopHovering();
        }
    });
}

void TestDevice::touchBegin(int finger, QPointF point) {
    sendTouch(finger, point, QEventPoint::Pressed);
}

void TestDevice::touchMove(int finger, QPointF point) {
    sendTouch(finger, point, QEventPoint::Updated);
}

void TestDevice::touchEnd(int finger, QPointF point) {
    sendTouch(finger, point, QEventPoint::Released);
}

void TestDevice::key(int keyCode, Modifiers modifiers) {
    // Work still pending may move the focus, so it is finished before the receiver is looked up.
    settle();
    const auto held = qtModifiers(modifiers);
    const int qtKey = qtKeyOf(keyCode);
    // Codes below 128 double as characters; others, and anything with Ctrl, carry no text. 'L'
    // sends "l", or "L" with Shift.
    const QString letter = qtKey < 128 && !modifiers.ctrl ? QString(QChar(qtKey)) : QString();
    sendKey(runtime_->window(), qtKey, held, modifiers.shift ? letter : letter.toLower());
}

bool TestDevice::type(const QString& text) {
    settle();
    Window& window = runtime_->window();
    if (&keyReceiver(window) == &window)
        return false;
    // Commits one cluster at a time, so a character made of several code points arrives whole. A
    // line break is sent as the Enter key.
    for (const QString& cluster : clusters(text)) {
        if (cluster == "\n") {
            key(KeyCode::Enter);
        } else {
            QInputMethodEvent event;
            event.setCommitString(cluster);
            QCoreApplication::sendEvent(&keyReceiver(window), &event);
        }
    }
    return true;
}

void TestDevice::typeQueued(const QString& text) {
    Window& window = runtime_->window();
    // Qt's code of a key that types ASCII is that of its character in upper case.
    for (const QChar letter : text)
        queueKey(window, letter.unicode() < 0x7f ? letter.toUpper().unicode() : int{Qt::Key_unknown}, {},
                 letter);
    // Delivers everything in one go with no settling in between, so later keys meet whatever state
    // the earlier ones left.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestDevice::keyQueued(int keyCode, Modifiers modifiers) {
    queueKey(runtime_->window(), qtKeyOf(keyCode), qtModifiers(modifiers), {});
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestDevice::holdKey(int keyCode, int repeats) {
    constexpr int RepeatDelay = 660;
    constexpr int RepeatInterval = 40;
    const int qtKey = qtKeyOf(keyCode);
    const QString letter = qtKey < 128 ? QString(QChar(qtKey)).toLower() : QString();
    const auto send = [&](QEvent::Type type) {
        QKeyEvent event(type, qtKey, Qt::NoModifier, letter);
        event.setTimestamp(static_cast<quint64>(clock_));
        QCoreApplication::sendEvent(&keyReceiver(runtime_->window()), &event);
    };
    settle();
    send(QEvent::KeyPress);
    for (int repeat = 0; repeat < repeats; ++repeat) {
        // With three repeats the key goes down again after 660, 700 and 740 ms and comes up for
        // good at 780.
        advance(repeat == 0 ? RepeatDelay : RepeatInterval);
        // A repeat is a release followed by a press, with neither marked as automatic.
        send(QEvent::KeyRelease);
        send(QEvent::KeyPress);
    }
    advance(RepeatInterval);
    send(QEvent::KeyRelease);
}

void TestDevice::resize(QSize size) {
    // Remembered so that a reboot opens the window at the latest size.
    options_.size = size;
    runtime_->window().resize(size);
}

void TestDevice::toBackground() {
    runtime_->setInBackground(true);
}

void TestDevice::toForeground() {
    runtime_->setInBackground(false);
}

void TestDevice::closeWindow() {
    runtime_->window().close();
}

bool TestDevice::hasExited() const {
    return runtime_->hasExited();
}

void TestDevice::paint() {
    settle();
    // Delivers the waiting repaint now, as no event loop is running to do it.
    QCoreApplication::sendPostedEvents(&runtime_->window(), QEvent::UpdateRequest);
}

// What the window's buffer holds, not a fresh painting of the whole stage: a part that a change left out
// shows.
QImage TestDevice::picture() {
    paint();
    Window& window = runtime_->window();
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

void TestDevice::saveShot(const QString& name) {
    const QString folder = qEnvironmentVariable("BELLWICK_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        picture().save(folder + u'/' + name + ".png");
}

QString TestDevice::storagePath(const QString& relative) const {
    return QDir::cleanPath(folder_.filePath("storage/" + relative));
}

QString TestDevice::desktopPath(const QString& relative) const {
    return QDir::cleanPath(folder_.filePath("desktop/" + relative));
}

std::vector<QStringList> TestDevice::query(const QString& database, const QString& sql) const {
    std::vector<QStringList> rows;
    {
        QDir().mkpath(QFileInfo(storagePath(database)).path());
        // The connection and its query live in this inner block, since they must be gone before
        // the connection is removed by name.
        QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", "inspection");
        connection.setDatabaseName(storagePath(database));
        connection.open();
        QSqlQuery query(connection);
        // An error becomes a row of its own, so a failed query does not look like an empty result.
        if (!query.exec(sql))
            rows.push_back({"ERROR", query.lastError().text()});
        while (query.next()) {
            QStringList& row = rows.emplace_back();
            for (int i = 0; i < query.record().count(); ++i)
                row.append(query.isNull(i) ? "NULL" : query.value(i).toString());
        }
    }
    QSqlDatabase::removeDatabase("inspection");
    return rows;
}

std::vector<QStringList> TestDevice::readOneByOne(const QByteArray& bytes, const QString& table, int lastId) {
    QTemporaryDir folder;
    QFile file(folder.filePath("copy.db"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("Cannot copy a database");
    file.close();
    std::vector<QStringList> rows;
    {
        QSqlDatabase copy = QSqlDatabase::addDatabase("QSQLITE", "copy");
        // `immutable` has SQLite read the copy without locking it or looking for changes; it needs
        // the URI form enabled below.
        copy.setDatabaseName(QUrl::fromLocalFile(file.fileName()).toString() + "?immutable=1");
        copy.setConnectOptions("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY");
        copy.open();
        QSqlQuery(copy).exec("PRAGMA writable_schema = ON");
        // Each row gets its own query, so one that cannot be read is left out and the rest still
        // come through.
        for (int id = 1; id <= lastId; ++id) {
            QSqlQuery query(copy);
            if (!query.exec(QStringLiteral("SELECT * FROM %1 WHERE rowid = %2").arg(table).arg(id)) ||
                !query.next())
                continue;
            QStringList& row = rows.emplace_back();
            for (int i = 0; i < query.record().count(); ++i)
                row.append(query.isNull(i) ? "NULL" : query.value(i).toString());
        }
    }
    QSqlDatabase::removeDatabase("copy");
    return rows;
}

QByteArray TestDevice::breakStore(const QString& database, StoreFault fault) {
    QFile file(storagePath(database));
    if (!file.open(QIODevice::ReadWrite))
        throw std::runtime_error("No database at " + file.fileName().toStdString());
    QByteArray bytes = file.readAll();
    // SQLite keeps its page size as a big-endian number at byte 16 of the file.
    const qsizetype pageSize = qFromBigEndian<quint16>(bytes.constData() + 16);
    // Whole pages are halved before multiplying, so the result is the start of a page: 5 pages of
    // 4096 bytes give 2 * 4096 = 8192. Truncating then cuts half a page later, at 10240.
    const qsizetype middlePage = bytes.size() / pageSize / 2 * pageSize;
    if (fault == StoreFault::Damaged)
        bytes.fill('x');
    if (fault == StoreFault::Overwritten)
        bytes.replace(middlePage + pageSize / 2, 48, QByteArray(48, 'x'));
    if (fault == StoreFault::PageHeader)
        bytes.replace(middlePage, 12, QByteArray(12, 'x'));
    if (fault == StoreFault::Truncated)
        bytes.truncate(middlePage + pageSize / 2);
    // As another program's write does, so that a connection that is open reads the pages again.
    if (fault == StoreFault::Overwritten || fault == StoreFault::PageHeader)
        qToBigEndian(qFromBigEndian<quint32>(bytes.constData() + 24) + 1, bytes.data() + 24);
    // A write version from the future makes SQLite read-only, even for the superuser.
    if (fault == StoreFault::ReadOnly)
        bytes[18] = 3;
    // Reading left the position at the end. The resize after writing drops the old tail when the
    // bytes were truncated.
    file.seek(0);
    file.write(bytes);
    file.resize(bytes.size());
    file.close();

    if (fault == StoreFault::Locked) {
        const QString name = "lock of " + file.fileName();
        // A second connection holds an exclusive transaction. It stays open under this name until
        // the device is destroyed.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", name);
        other.setDatabaseName(file.fileName());
        if (!other.open() || !QSqlQuery(other).exec("BEGIN EXCLUSIVE"))
            throw std::runtime_error("Cannot lock " + file.fileName().toStdString());
        locks_.append(name);
    }
    // A full disk is imitated by refusing every write; the file keeps its content.
    if (fault == StoreFault::Full)
        failWrite = [](const QString&) { return true; };
    return bytes;
}

} // namespace Testing

// GoogleTest finds `PrintTo` through the namespace of the printed type, so these stand in the
// global one, where Qt's types are.
#define BELLWICK_PRINT_AS_QT_DOES(Type)                                                                      \
    void PrintTo(const Type& value, std::ostream* out) {                                                     \
        *out << QDebug::toString(value).toStdString();                                                       \
    }

BELLWICK_PRINT_AS_QT_DOES(QString)
BELLWICK_PRINT_AS_QT_DOES(QStringList)
BELLWICK_PRINT_AS_QT_DOES(QByteArray)
BELLWICK_PRINT_AS_QT_DOES(QDate)
BELLWICK_PRINT_AS_QT_DOES(QDateTime)
BELLWICK_PRINT_AS_QT_DOES(QPointF)
BELLWICK_PRINT_AS_QT_DOES(QRect)
BELLWICK_PRINT_AS_QT_DOES(QRectF)
