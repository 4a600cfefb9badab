/*
 * Runs the whole app on the test device and turns dates, bar cells and label drags into stage
 * points for its input calls. `Main` is made inside `run`, so the start is settled before a test
 * goes on, and a restart replaces it together with the device's run. State can be read in two
 * ways: from the running app's own objects, or from the database files through a separate
 * connection, which sees committed data.
 */
#include "support/app/TestApp.h"

#include "EVENT/CommandStack.h"
#include "Main.h"
#include "MyClass/MainPage/C_ColorStamps.h"
#include "MyClass/MainPage/StampSprite.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/CalendarMonth.h"
#include "MyClass/Storage/MySqlite.h"
#include "MyClass/Storage/aUtil.h"
#include "MyScene/Bar/G_GridBmpFromShape.h"
#include "MyWidget/Popup/B_Btn.h"
#include "MyWidget/Popup/W_Popup.h"

#include <stdexcept>

using namespace MyClass;
using namespace Platform;
using MyScene::Bar::G_GridBmpFromShape;

namespace Testing {
namespace {

constexpr int SlideMilliseconds = 600;

template <class T>
T& shown(const std::string& what) {
    if (T* object = findShown<T>())
        return *object;
    throw std::runtime_error(what + " is not shown");
}

} // namespace

TestApp::TestApp(DeviceOptions options) : TestDevice(std::move(options)) {
    start();
}

// Defined here because the header only declares `Main`, and `main_` needs the complete class to
// delete it.
TestApp::~TestApp() = default;

void TestApp::start() {
    run([this] {
        main_ = std::make_unique<Main>();
        stage().addChild(*main_);
    });
}

void TestApp::restart() {
    if (!hasExited())
        closeWindow();
    crashAndRestart();
}

void TestApp::crashAndRestart() {
    // The old `Main` has to go while the run it was made in still exists; `start` then puts a new
    // one on the empty stage.
    main_.reset();
    reboot();
    start();
}

QString TestApp::scene() {
    return A_Scene::Cur;
}

QDate TestApp::month() {
    return {App::Cal.month()->GetYear(), App::Cal.month()->GetMonth(), 1};
}

void TestApp::showMonth(int year, int month) {
    run([=] { App::mainPage->MoveCalendar(year, month); });
}

QPointF TestApp::dayCentre(QDate day) {
    for (int index = 0; index < MyDataClass::GridCells; ++index) {
        if (displayedDay(aUtil::ShownTable().at(index)) == day) {
            const auto cell = MyDataClass::CalPosMN::fromIndex(index);
            // The 1.5 is half a cell plus the one row that lies above the first week. With m 3 and
            // n 2 at cell size 96, the point is (336, 336) within the panel.
            return App::MainCalendarPanel->localToGlobal(QPointF(cell.m + 0.5, cell.n + 1.5) *
                                                         App::CellSize());
        }
    }
    throw std::runtime_error(day.toString(Qt::ISODate).toStdString() + " is not in the shown month");
}

G_GridBmpFromShape& TestApp::header() {
    const auto bars = findAll<G_GridBmpFromShape>(Platform::stage());
    // The list runs bottom first, so the search from its end meets the topmost bar first. The
    // bar's origin must lie less than one pixel from the stage's, which leaves room for rounding
    // but rules out footers and bars that are still sliding in.
    const auto topmost = std::find_if(bars.rbegin(), bars.rend(), [](const G_GridBmpFromShape* bar) {
        return bar->isShown() && bar->localToGlobal({}).manhattanLength() < 1;
    });
    if (topmost == bars.rend())
        throw std::runtime_error("No header is shown");
    return **topmost;
}

QPointF TestApp::cellCentre(const G_GridBmpFromShape& bar, int cell, int cells) {
    const QRectF area = bar.boundsIn(Platform::stage());
    // In a bar 720 wide, cell 2 of 6 has its centre 300 from the left edge.
    const double along = (cell + 0.5) / cells;
    if (area.width() > area.height())
        return {area.left() + along * area.width(), area.center().y()};
    return {area.center().x(), area.top() + along * area.height()};
}

bool TestApp::canUndo() {
    return header().GetStateAt(EVENT::UndoCell) != CONST::STATE::INABLED;
}

bool TestApp::canRedo() {
    return header().GetStateAt(EVENT::RedoCell) != CONST::STATE::INABLED;
}

void TestApp::dragLabel(int label, QPointF centre) {
    const auto& bar = shown<C_ColorStamps>("The label bar");
    const QPointF finger = bar.ColorStampBmpList().at(label).boundsIn(stage()).center();
    press(finger);
    // The holder is measured after the press, when it carries the label. Its picture need not be
    // centred on the finger, so the finger goes to the target plus that offset: pressed at x 100
    // with the picture at 80, it moves to 320 to bring the picture to 300.
    const QPointF carried = shown<StampSprite>("The drag holder").BitmapBase().boundsIn(stage()).center();
    move(finger + centre - carried);
}

void TestApp::dropLabel(int label, QDate day) {
    dragLabel(label, dayCentre(day));
    // Releasing at the day's centre instead would shift the picture by the offset between it and
    // the finger.
    release(stage().pointerPosition());
}

void TestApp::tapPopup(const QString& button) {
    advance(SlideMilliseconds);
    for (const auto* candidate :
         findAll<MyWidget::Popup::B_Btn>(shown<MyWidget::Popup::W_Popup>("The pop-up"))) {
        if (candidate->name() == button) {
            tap(*candidate);
            if (button == MyWidget::Popup::Button::Memo)
                advance(SlideMilliseconds);
            return;
        }
    }
    throw std::runtime_error("The pop-up has no button " + button.toStdString());
}

int TestApp::addItem(MyDataClass::MyData item) {
    if (!item.Now.isValid())
        item.Now = now();
    run([&item] {
        App::sqlite->transaction([&item](MySqlite::Edit& edit) {
            // The layer decides which insert is used. The id it returns is needed for the memo,
            // and one transaction keeps the two writes together.
            item.Id = item.Layer == MyDataClass::ItemLayer::Color ? edit.insert(item) : edit.insert2(item);
            if (item.Memo)
                edit.updateMemo(item.Id, item.Memo);
        });
        App::mainPage->RedrawLabels();
    });
    return item.Id;
}

std::vector<QStringList> TestApp::items(const QString& columns) const {
    return query("db/MyDatabase.db", "SELECT " + columns + " FROM MyData ORDER BY Id");
}

QString TestApp::setting(const SettingKey& key) {
    return App::Db->get(key);
}

void TestApp::setSetting(const SettingKey& key, const QString& value) {
    App::Db->set(key, value);
}

QString TestApp::storedSetting(const SettingKey& key) const {
    for (const QStringList& row :
         query("db/calendar_settings.db", "SELECT category, name, value FROM settings")) {
        // Category and name must both match. A stored NULL comes back as the text "NULL", but a
        // stored empty value looks the same as a missing row.
        if (row[0] == key.category && row[1] == key.name)
            return row[2];
    }
    return {};
}

} // namespace Testing
