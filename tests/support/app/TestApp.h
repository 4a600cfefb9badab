#pragma once

#include "MyClass/Storage/SettingsDictionary.h"
#include "MyDataClass/MyData.h"
#include "support/TestDevice.h"

class Main;

namespace MyScene::Bar {
class G_GridBmpFromShape;
}

namespace Testing {

/// The whole app on a test device, started and showing its first month. Unless the options say otherwise
/// that is March 2026 at cell size 96, whose grid runs from Sunday 1 March to Saturday 11 April.
/// A convenience that cannot find what it should act on throws.
class TestApp : public TestDevice {
public:
    explicit TestApp(DeviceOptions options = {});
    ~TestApp() override;

    /// Closes the window, unless the app has exited, and starts the app again on the same storage.
    void restart();
    /// The same without the closing, as after a crash.
    void crashAndRestart();

    /// A name of `CONST::SCENE`.
    static QString scene();
    /// The first of the shown month.
    static QDate month();
    void showMonth(int year, int month);

    /// The middle of that day's cell on the stage, wherever the calendar panel is at present.
    static QPointF dayCentre(QDate day);
    void tapDay(QDate day) { tap(dayCentre(day)); }

    /// The topmost bar shown in the header's place: a header, or a menu that stands in for one.
    static MyScene::Bar::G_GridBmpFromShape& header();
    /// The middle of a cell of a header, menu or footer bar.
    static QPointF cellCentre(const MyScene::Bar::G_GridBmpFromShape& bar, int cell, int cells = 6);
    void tapCell(const MyScene::Bar::G_GridBmpFromShape& bar, int cell, int cells = 6) {
        tap(cellCentre(bar, cell, cells));
    }
    void tapHeader(int cell) { tapCell(header(), cell); }
    /// Whether the header's undo and redo cells look active.
    static bool canUndo();
    static bool canRedo();

    /// Drags a colour label from the main page's bar until its picture's centre is at that stage point, and
    /// keeps the button down.
    void dragLabel(int label, QPointF centre);
    /// Drops it in the middle of a day; the pop-up is then open.
    void dropLabel(int label, QDate day);
    /// "OK", "CANCEL" or "+ MEMO", once the pop-up has settled; after "+ MEMO" the editor has slid in.
    void tapPopup(const QString& button);

    /// Stores a whole item, memo included, behind the app's back and draws the item layer. Returns its id.
    int addItem(MyDataClass::MyData item);
    /// Those columns of the items table, by `Id`: `items("Label, date(_Date), Memo")`.
    std::vector<QStringList> items(const QString& columns = "*") const;

    /// As the running app has it.
    static QString setting(const MyClass::SettingKey& key);
    static void setSetting(const MyClass::SettingKey& key, const QString& value);
    /// As the settings database has it; empty when it has none.
    QString storedSetting(const MyClass::SettingKey& key) const;

private:
    void start();

    std::unique_ptr<Main> main_;
};

} // namespace Testing
