/*
 * Lets a journey check that the app has settled, that its files are whole, and that a restart
 * brings back the same picture. For the restart, showsPlainMonth decides whether there is anything
 * to compare, monthPicture takes the screen before and after, and looksAlike judges the two.
 */
#include "journeys/Checks.h"

#include "CONST/Identifiers.h"
#include "MyClass/MainPage/VM_MainPage.h"
#include "MyClass/Shell/App.h"
#include "MyDataClass/D_ChunkIO.h"
#include "MyScene/Bar/G_GridBmpFromShape.h"
#include "MyScene/Credit/P_CreditURL.h"
#include "MyWidget/Popup/W_Popup.h"

#include <QDirIterator>
#include <QFile>
#include <QPainter>

using namespace Platform;

namespace Testing {

testing::AssertionResult becomesAlive(TestApp& app) {
    // Looks before it waits, so a settled app costs no time; there are 40 looks, the last after
    // 9750 ms. An app that has exited passes too, since waiting longer would not make it listen.
    for (int waited = 0; waited < 10'000; waited += 250) {
        if (app.hasExited())
            return testing::AssertionSuccess();
        if (stage().hasListener(Events::KeyDown))
            return testing::AssertionSuccess();
        app.advance(250);
    }
    return testing::AssertionFailure() << "nothing listens for keys in " << qPrintable(app.scene());
}

void expectWholeStores(const TestApp& app) {
    for (const char* database : {"db/MyDatabase.db", "db/calendar_settings.db"}) {
        const auto answer = app.query(database, "PRAGMA integrity_check");
        // front() needs a row, so an answer without one must end the check here. A whole database
        // answers with the single row ok.
        ASSERT_FALSE(answer.empty()) << database;
        EXPECT_EQ(answer.front().value(0), "ok") << database;
    }
    QDirIterator days(app.storagePath("InkData"), {"*.ink"}, QDir::Files, QDirIterator::Subdirectories);
    while (days.hasNext()) {
        QFile file(days.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
        EXPECT_FALSE(MyDataClass::D_ChunkIO::ReadDay(file.readAll()).isDamaged())
            << qPrintable(file.fileName());
    }
}

namespace {

/// Blending in another order may round a channel otherwise, by a step that nobody can see.
bool looksAlike(const QImage& one, const QImage& other) {
    if (one.size() != other.size())
        return false;
    const QImage a = one.convertToFormat(QImage::Format_ARGB32);
    const QImage b = other.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (const int shift : {0, 8, 16, 24}) {
                // The shift binds tighter than the mask, and the casts make the difference signed:
                // 3 - 5 is -2 and passes, where unsigned numbers would wrap. 100 and 103 are too
                // far apart.
                if (std::abs(int(lineA[x] >> shift & 255) - int(lineB[x] >> shift & 255)) > 2)
                    return false;
            }
        }
    }
    return true;
}

} // namespace

bool showsPlainMonth(const TestApp& app) {
    return app.scene() == CONST::SCENE::MAIN && !MyClass::App::mainPage->IsOverlayOpen() &&
           !findShown<MyWidget::Popup::W_Popup>() && !MyScene::Credit::P_CreditURL::getInstance().isVisible();
}

QImage monthPicture(TestApp& app, QRectF hidden) {
    auto* ink = MyClass::App::InkBmp;
    // The ink may be missing or already hidden, as in the delete scene, so its former state is put
    // back rather than simply switched on.
    const bool inkShown = ink && ink->isVisible();
    if (ink)
        ink->setVisible(false);
    QImage picture = app.picture();
    if (ink)
        ink->setVisible(inkShown);
    QPainter(&picture).fillRect(hidden, Qt::black);
    return picture;
}

void expectRestartShowsTheSame(TestApp& app) {
    app.advance(3000);
    if (app.hasExited() || !showsPlainMonth(app))
        return app.restart();
    // Month and size are read before the restart and set again after it; otherwise the pictures
    // could differ in size or show another month, and the one header rectangle would not fit both.
    const QDate month = TestApp::month();
    const QSize size = stage().size();
    // With the shadow that the dot menu, standing in for the header, casts below it.
    QRectF header = TestApp::header().boundsIn(stage());
    header.setBottom(header.bottom() + header.height() / 4);
    const QImage before = monthPicture(app, header);
    app.restart();
    app.resize(size);
    app.showMonth(month.year(), month.month());
    app.advance(3000);
    const QImage after = monthPicture(app, header);
    const bool alike = looksAlike(after, before);
    EXPECT_TRUE(alike) << "the month " << qPrintable(month.toString(Qt::ISODate))
                       << " looks otherwise after a restart";
    if (!alike && qEnvironmentVariableIsSet("BELLWICK_SHOTS")) {
        before.save(qEnvironmentVariable("BELLWICK_SHOTS") + "/before-restart.png");
        after.save(qEnvironmentVariable("BELLWICK_SHOTS") + "/after-restart.png");
    }
}

} // namespace Testing
