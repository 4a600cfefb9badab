/*
 * Checks what the program logs under one category while an app starts, opens a page and asks for a
 * picture that is missing. A message handler gathers the lines in a list, which the test compares
 * once the app is gone and the former handler is back.
 */
#include "Managers/aRsrcMgr.h"
#include "support/app/TestApp.h"

#include <gmock/gmock.h>

#include <QLoggingCategory>

using testing::Contains;
using testing::IsEmpty;
using Testing::TestApp;

namespace {

QStringList traced;

// Messages of other categories are dropped, not passed on.
void keepTrace(QtMsgType /*type*/, const QMessageLogContext& context, const QString& message) {
    if (QLatin1String(context.category) == QLatin1String("bellwick.trace"))
        traced.append(message);
}

} // namespace

// A debug build says what it loads, what it found and what it missed; the shipped build says nothing at all.
TEST(Trace, TellsOfLoadsAndProbesInADebugBuildOnly) {
    traced.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepTrace);
    {
        TestApp app;
        app.key('I');
        app.settle();
        EXPECT_FALSE(Managers::aRsrcMgr::GetInstance().GetById("Images/096/None.png"));
    }
    // Restored after the app's scope ends, so lines from its shutdown are gathered too.
    qInstallMessageHandler(before);
#ifdef QT_NO_DEBUG
    EXPECT_THAT(traced, IsEmpty());
#else
    EXPECT_THAT(traced, Contains("R:Opening ink_dat"));
    EXPECT_THAT(traced, Contains("File Load Finished, ALL: 42"));
    EXPECT_THAT(traced, Contains("IsStageText:true"));
    EXPECT_THAT(traced, Contains("IsBGR:false"));
    EXPECT_THAT(traced, Contains("Koyomi:LoadXml start..."));
    EXPECT_THAT(traced, Contains("Koyomi:LoadXml ended..."));
    EXPECT_THAT(traced, Contains("ERROR: no picture loaded for Images/096/None.png"));
    // Only the start is compared, as the rest is left open.
    EXPECT_TRUE(std::any_of(traced.begin(), traced.end(), [](const QString& line) {
        return line.startsWith("ALL FILES HAVE BEEN LOADED !! ");
    }));
#endif
}
