/*
 * Tests the picture sheets that lie beside the test program against the paths and tile positions
 * computed for them. For one cell size, sheetsAt() pairs each path with a tile; the checks that
 * files exist and that a month asks ahead only for known sheets both rest on it. Other tests look
 * for painted pixels with hasInk() or compare the choice of sheet by region and language with a
 * table. The last one runs the painter program on faulty lists.
 */
#include "MyRes/SheetGeometry.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace MyRes;

QString besideTests(const QString& path) {
    return QCoreApplication::applicationDirPath() + u'/' + path;
}
QString builtIn(const QString& path) {
    return besideTests("share/bellwick/" + path);
}

// Every sheet that the app can ask for at one cell size, with a tile that it must hold.
std::map<QString, QRect> sheetsAt(int s) {
    // 31 in green lies low in the sheet, so a sheet that is cut short fails.
    const QRect lastDigit = GridSheet::digit(s, 31, GridSheet::DigitColor::Green);
    std::map<QString, QRect> sheets{{Pictures::labels(s), LabelSheet::label(s, 5)},
                                    {Pictures::dayOn(s), lastDigit},
                                    {Pictures::dayOff(s), lastDigit},
                                    {Pictures::backgrounds(s), GridSheet::headerStrip(s, 2)}};
    for (const QString& region : _locales::Regions + QStringList{"DEFAULT"}) {
        sheets[Pictures::monthNumerals(s, region)] = BadgeSheet::monthNumeral(s, 12);
        sheets[Pictures::years(s, region)] = BadgeSheet::year(s, 2027);
        // Regions may share an eras sheet, so their tiles are united into one rectangle around
        // them. The other tiles in this loop do not depend on the region and can simply be
        // overwritten.
        sheets[Pictures::eras(s, region)] |= BadgeSheet::era(s, region, 2027, 12);
        for (const QString& lang : _locales::Languages) {
            sheets[Pictures::names(s, region, lang)] = GridSheet::weekdayHead(s, 6);
            sheets[Pictures::mini(s, region, lang)] = MiniSheet::monthName(s, 12);
            sheets[Pictures::monthNames(s, region, lang)] = BadgeSheet::monthName(s, 12);
        }
    }
    // One pixel asks only that the sheet exists and is not empty.
    for (const QString& region : _locales::DrawEventAsync)
        sheets[Pictures::almanac(s, region)] = QRect(0, 0, 1, 1);
    for (const QString& region : _locales::DrawSaints)
        for (int month = 1; month <= 12; ++month)
            sheets[Pictures::saints(s, region, month)] = SaintsSheet::day(s, 31);
    // A leap year's February has a sheet of its own, with a 29th day.
    for (const QString& region : _locales::LeapDaySaints)
        sheets[Pictures::saints(s, region, 2, true)] = SaintsSheet::day(s, 29);
    return sheets;
}

// True when some pixel of the tile has an alpha above 100 of 255, so faint edges do not count. A
// tile that reaches past the sheet gives false, just as a blank one does.
bool hasInk(const QImage& sheet, const QRect& tile) {
    if (!sheet.rect().contains(tile))
        return false;
    for (int y = tile.top(); y <= tile.bottom(); ++y)
        for (int x = tile.left(); x <= tile.right(); ++x)
            if (qAlpha(sheet.pixel(x, y)) > 100)
                return true;
    return false;
}

std::set<int> namedHolidayIds(const QString& region) {
    // The word boundary keeps out longer words that end in id.
    static const QRegularExpression id(R"re(\bid="(\d+)")re");
    std::set<int> ids;
    for (int year = 2021; year <= 2027; ++year) {
        // The year fills both places of %1, so 2024 and US give 2024/US_2024.xml.
        QFile table(builtIn(QString("Data/Xml/Holiday/%1/%2_%1.xml").arg(year).arg(region)));
        // A missing table is reported, but the ids of the other years are still gathered.
        EXPECT_TRUE(table.open(QIODevice::ReadOnly)) << qPrintable(table.fileName());
        for (const QRegularExpressionMatch& match : id.globalMatch(QString::fromUtf8(table.readAll())))
            if (match.captured(1).toInt() < 98)
                ids.insert(match.captured(1).toInt());
    }
    return ids;
}

TEST(Pictures, EveryPathThatTheAppCanFormExists) {
    for (const QString& path :
         {Pictures::Logo, Pictures::Splash, Pictures::PrevArrow, Pictures::NextArrow, Pictures::AppIcon})
        EXPECT_FALSE(QImage(builtIn(path)).isNull()) << qPrintable(path);
    for (int s : CellSizes)
        for (const auto& [path, tile] : sheetsAt(s))
            EXPECT_TRUE(QRect(QPoint(), QImageReader(builtIn(path)).size()).contains(tile))
                << qPrintable(path);
}

// Each label is cut as a square of its own side; a sheet painted a pixel short would clip the sixth.
TEST(Pictures, TheLabelSheetHoldsSixWholeStickersAtEveryCellSize) {
    for (int s : CellSizes) {
        SCOPED_TRACE(s);
        const QImage sheet(builtIn(Pictures::labels(s)));
        EXPECT_EQ(sheet.size(), LabelSheet::sheetSize(s));
        for (int i = 0; i < LabelSheet::Count; ++i) {
            const QRect tile = LabelSheet::label(s, i);
            // The middle third must be painted: a side of 21 loses 7 at each edge. The first row
            // and column must be blank, so that the sticker starts inside its own tile.
            EXPECT_TRUE(hasInk(sheet, tile.adjusted(tile.width() / 3, tile.height() / 3, -tile.width() / 3,
                                                    -tile.height() / 3)))
                << "label " << i;
            EXPECT_FALSE(hasInk(sheet, QRect(tile.topLeft(), QSize(tile.width(), 1)))) << "label " << i;
            EXPECT_FALSE(hasInk(sheet, QRect(tile.topLeft(), QSize(1, tile.height())))) << "label " << i;
        }
    }
}

// Decoding ahead a sheet that no drawing reads would only waste a thread.
TEST(Pictures, AMonthDecodesAheadOnlySheetsThatItDraws) {
    for (int s : CellSizes) {
        const std::map<QString, QRect> sheets = sheetsAt(s);
        for (const QString& region : _locales::Regions + QStringList{"DEFAULT"}) {
            for (const QString& lang : _locales::Languages) {
                // The two Februaries cover both the leap year's sheet and the common one.
                for (const auto& [year, month] : {std::pair{2026, 3}, {2024, 2}, {2026, 2}})
                    for (const QString& sheet : Pictures::monthSheets(s, region, lang, year, month))
                        EXPECT_TRUE(sheets.contains(sheet)) << sheet.toStdString();
            }
        }
    }
}

TEST(Pictures, EveryHolidayOfTheTablesHasItsNameWhereTheCalendarCutsIt) {
    const int s = 64; // the cell size with the least room and a fractional pitch
    for (const QString& region : _locales::Regions) {
        // Several languages can lead to the same sheet, and the set makes sure that each is
        // decoded only once.
        std::set<QString> paths;
        for (const QString& lang : _locales::Languages)
            paths.insert(Pictures::names(s, region, lang));
        const std::set<int> ids = namedHolidayIds(region);
        for (const QString& path : paths) {
            const QImage sheet(builtIn(path));
            for (int id : ids)
                EXPECT_TRUE(hasInk(sheet, GridSheet::holidayName(s, region, id)))
                    << qPrintable(path) << " id " << id;
        }
    }
}

TEST(Pictures, RegionAndLanguageChooseTheSheets) {
    struct Case {
        const char *region, *lang, *names, *mini, *monthNames;
    };
    // DEFAULT borrows holiday names by language, such as BR for _PT, while BE has none for _DE and
    // falls back to BE-fr. HK and TW give the mini calendar their own suffix even for _EN, and
    // month names fall back to _EN for _JA and _ZH.
    const Case cases[] = {
        {"DEFAULT", "_ZH", "HK", "_CN", "_EN"}, {"DEFAULT", "_PT", "BR", "_BR", "_BR"},
        {"DEFAULT", "_IT", "US", "_IT", "_IT"}, {"US", "_ES", "US-es", "_ES", "_ES"},
        {"US", "_JA", "US", "_JA", "_EN"},      {"SG", "_ZH", "SG-zh", "_CN", "_EN"},
        {"CH", "_EN", "CH-de", "_EN", "_EN"},   {"BE", "_DE", "BE-fr", "_DE", "_DE"},
        {"HK", "_EN", "HK", "_HK", "_EN"},      {"TW", "_EN", "TW", "_TW", "_TW"},
        {"TH", "_PT", "TH", "_BR", "_PT"},      {"CA-fr", "_FR", "CA-fr", "_FR", "_FR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region) + c.lang);
        EXPECT_EQ(Pictures::namesPrefix(c.region, c.lang).toStdString(), c.names);
        EXPECT_EQ(Pictures::miniSuffix(c.region, c.lang).toStdString(), c.mini);
        EXPECT_EQ(Pictures::monthNameSuffix(c.region, c.lang).toStdString(), c.monthNames);
    }
}

TEST(Painter, RefusesMissingGlyphsAndOverlappingTiles) {
    const QTemporaryDir folder;
    QDir(folder.path()).mkpath("Almanac");
    const auto writeList = [&](const QString& region, const QString& tiles) {
        QFile list(folder.filePath("Almanac/" + region + ".json"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(
            QString(R"({"region": "%1", "language": "en", "tiles": [%2]})").arg(region, tiles).toUtf8());
    };
    writeList("US", R"({"block": "event", "index": 0, "role": "event", "text": "Eid \u0639"})");
    // Event 32 runs into the tile of the first moon.
    writeList("DE", R"({"block": "event", "index": 32, "role": "event", "text": "Advent"},
                       {"block": "moon", "index": 0, "role": "newMoon"})");

    QProcess painter;
    painter.start(besideTests("bellwick_painter"), {folder.path(), folder.filePath("out")});
    // -1 waits without a time limit.
    ASSERT_TRUE(painter.waitForFinished(-1));
    EXPECT_EQ(painter.exitCode(), 1);
    const std::string report = painter.readAllStandardError().toStdString();
    // Both refusals come from a single run, so the painter must go on after the first faulty list.
    EXPECT_THAT(report, testing::HasSubstr("US_EventDay.png: Noto Sans lacks a character"));
    EXPECT_THAT(report, testing::HasSubstr("DE_EventDay.png: two tiles overlap"));
}

} // namespace
