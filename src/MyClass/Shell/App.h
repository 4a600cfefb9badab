#pragma once

#include "MyClass/Storage/CalendarMonth.h"
#include "Platform/Core/Object.h"
#include "Platform/Display/BitmapData.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class C_LoadingBar;

namespace Platform {
class Bitmap;
class Sprite;
} // namespace Platform

namespace Ads {
class AdBridge;
}

namespace LIB::TWEEN {
class Input;
}

namespace MyDataClass {
struct MyData;
}

namespace MyInterface {
class IMainPage;
class IModel;
} // namespace MyInterface

namespace MyClass {

class A_DataManager;
class A_TextLabelRender;
class CalendarMini;
class MyPlot;
class MySqlite;
class R;
class SettingsDictionary;

/// Where the long-lived shared objects are found. It owns none of them: each is stored here by its owner
/// during start-up, and is null until then. Every field returns to its first value when the run ends.
struct App {
    App() = delete;

    // Set by Main.
    static Platform::Sprite* main;
    static Ads::AdBridge* adBridge;
    static Platform::Sprite* CreditPanel;
    /// The picture that the last run left behind, while it is shown.
    static Platform::Bitmap* ScreenShot;
    static C_LoadingBar* LoadingBar;

    // Set by the main page and its model.
    static A_DataManager* DM;
    static SettingsDictionary* Db;
    static MyClass::R* R;
    static MyInterface::IMainPage* mainPage;
    static MySqlite* sqlite;
    static MyPlot* plots;
    /// Lent to the input scenes; the main page takes it back when it resumes.
    static Platform::Sprite* MainCalendarPanel;
    static A_TextLabelRender* TextLabelRender;
    static ShownCalendar Cal;
    static CalendarMini* prevCal;
    static CalendarMini* nextCal;

    // Set by the month's ink layer: 7 × 6 day tiles, and what shows them.
    static Platform::BitmapData InkBitmapData;
    static Platform::Bitmap* InkBmp;

    /// The cell size as three digits; "064" until `Layout::Measure` has run.
    static QString Scale;
    /// "Portrait" or "Landscape"; empty until `Layout::Measure` has run.
    static QString Orientaion;
    /// The scenes that the last change entered and left.
    static QString Scene;
    static QString SceneFrom;
    /// The day on which an input scene opens; none lets the scene choose.
    static std::optional<QDateTime> SelectedDate;
    /// The item of the last pop-up.
    static std::shared_ptr<MyDataClass::MyData> TmpData;

    /// The settings have been saved since the app last became active.
    static bool HasSaved1;
    /// The models hold nothing unsaved. Every unsaved change clears it.
    static bool HasSaved2;
    static bool NeedRefreshLabelText;
    /// The platform's text keeps emoji whole and its channels in order.
    static constexpr bool IsStageText = true;
    static constexpr bool IsBGR = false;

    static LIB::TWEEN::Input& input();

    /// What `SaveModels` saves, in this order. A model that has gone is skipped.
    static std::vector<Platform::Weak<MyInterface::IModel>> Models;
    static void AddModel(MyInterface::IModel& model);
    static void RemoveModel(const MyInterface::IModel& model);
    /// Saves every registered model and sets `HasSaved2`, unless a save fails and clears it again.
    static void SaveModels();

    /// `Scale` as a number: the unit of every layout.
    static int CellSize();
    static bool IsLandscape();

    /// Forgets the three calendars.
    static void Clear();
};

} // namespace MyClass
