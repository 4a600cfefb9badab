#include "Platform/Core/Dates.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Device/DateFormatter.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Pictures.h"
#include "Platform/Storage/Sql.h"
#include "Platform/Storage/Xml.h"
#include "support/TestDevice.h"

#include <QBuffer>

#include <gmock/gmock.h>

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Sql : public testing::Test {
protected:
    std::vector<QStringList> stored() { return device.query("db/test.db", "SELECT v FROM t"); }
    static SqlStatement insert(const QVariant& value) {
        return {"INSERT INTO t VALUES (:v)", {{":v", value}}};
    }

    Testing::TestDevice device;
    SqlConnection db{Files::storagePath("db/test.db"), {"CREATE TABLE IF NOT EXISTS t(v UNIQUE)"}};
};

TEST_F(Sql, EachRequestGetsItsOwnAnswerInOrderFailuresToo) {
    QStringList answers;
    const auto note = [&](const SqlResult& result) {
        answers << (result.ok ? QString("%1 rows").arg(result.rows.size()) : "failed");
    };
    auto gone = std::make_unique<Object>();
    db.execute(insert(QString()), gone.get(), note);
    db.execute(insert(""), nullptr, note);
    db.execute(insert(QVariant()), nullptr, note);
    db.execute(insert(localTime(2026, 3, 18)), nullptr, note);
    db.execute({"SELECT * FROM t"}, nullptr, note);
    gone.reset();
    EXPECT_THAT(answers, IsEmpty());
    device.settle();
    EXPECT_THAT(answers, ElementsAre("failed", "0 rows", "0 rows", "3 rows"));
    EXPECT_THAT(stored(), testing::UnorderedElementsAre(QStringList{""}, QStringList{"NULL"},
                                                        QStringList{"2026-03-18T00:00:00.000"}));
    EXPECT_EQ(device.failures.size(), 1);
}

TEST_F(Sql, ATransactionCommitsWholeOrNotAtAll) {
    for (int failing = 0; failing <= 3; ++failing) {
        int writes = 0;
        device.failWrite = [&](const QString&) { return writes++ == failing; };
        std::optional<bool> committed;
        db.transaction(
            [](SqlConnection::Transaction& transaction) {
                transaction.run(insert(transaction.run(insert("first")).lastInsertId));
            },
            nullptr, [&](bool ok) { committed = ok; });
        device.settle();
        EXPECT_EQ(committed, failing == 3);
        EXPECT_EQ(stored().size(), failing == 3 ? 2U : 0U);
    }
}

TEST_F(Sql, ADamagedFileIsNeverWrittenAndIsKeptAsideWhenANewOneCanBeMade) {
    const QByteArray garbage(4096, 'x');
    ASSERT_TRUE(Files::write(db.path(), garbage));
    QList<bool> answers;
    const auto note = [&](const SqlResult& result) { answers << result.ok; };
    device.failWrite = [](const QString& what) { return what.endsWith(".bad"); };
    device.run([&] { db.execute(insert(1), nullptr, note); });
    device.failWrite = {};
    // Not tried again within the run.
    device.run([&] { db.execute(insert(2), nullptr, note); });
    EXPECT_TRUE(Files::read(db.path()).bytes == garbage);
    EXPECT_FALSE(Files::exists(db.path() + ".bad"));
    EXPECT_EQ(device.failures.filter("no new one could be made").size(), 1);

    SqlConnection again(db.path(), {"CREATE TABLE IF NOT EXISTS t(v UNIQUE)"});
    device.run([&] { again.execute(insert(3), nullptr, note); });
    EXPECT_THAT(answers, ElementsAre(false, false, true));
    EXPECT_TRUE(Files::read(db.path() + ".bad").bytes == garbage);
    EXPECT_THAT(stored(), ElementsAre(QStringList{"3"}));
}

TEST_F(Sql, ANewStoreLeftBesideItsPlaceByAnEndedStartTakesIt) {
    device.run([&] { db.execute(insert(1), nullptr, {}); });
    db.close();
    device.settle();
    ASSERT_TRUE(Files::rename(db.path(), db.path() + ".rebuilt"));
    device.run([&] { db.execute(insert(2), nullptr, {}); });
    EXPECT_THAT(stored(), ElementsAre(QStringList{"1"}, QStringList{"2"}));
    EXPECT_FALSE(Files::exists(db.path() + ".rebuilt"));
}

// A check made ahead may spare an opening its own only for a sound store; a damaged one is still kept aside.
TEST(SqlDamage, ACheckMadeAheadLetsNoDamagedStoreThrough) {
    for (const auto fault :
         {std::optional<Testing::StoreFault>(), std::optional(Testing::StoreFault::Damaged),
          std::optional(Testing::StoreFault::Overwritten)}) {
        SCOPED_TRACE(fault ? static_cast<int>(*fault) : -1);
        Testing::TestDevice device;
        const QString path = Files::storagePath("db/rows.db");
        const QStringList setUp{"CREATE TABLE IF NOT EXISTS t(v)"};
        {
            SqlConnection first(path, setUp);
            device.run([&] {
                first.transaction(
                    [](SqlConnection::Transaction& transaction) {
                        for (int row = 0; row < 300; ++row)
                            transaction.run(
                                {"INSERT INTO t VALUES (:v)", {{":v", QString("row %1").arg(row)}}});
                    },
                    nullptr, {});
            });
            first.close();
            device.settle();
        }
        const QByteArray bytes = fault ? device.breakStore("db/rows.db", *fault) : Files::read(path).bytes;
        SqlConnection::checkAhead({path});
        SqlConnection db(path, setUp);
        bool ok = false;
        device.run([&] {
            db.execute({"INSERT INTO t VALUES (1)"}, nullptr, [&](const SqlResult& r) { ok = r.ok; });
        });
        EXPECT_TRUE(ok);
        EXPECT_EQ(Files::exists(path + ".bad"), fault.has_value());
        if (fault) {
            EXPECT_TRUE(Files::read(path + ".bad").bytes == bytes);
        }
        EXPECT_EQ(device.failures.filter("was damaged").size(), fault ? 1 : 0)
            << qPrintable(device.failures.join('\n'));
    }
}

TEST(SqlDamage, ASelectionThatMeetsDamageKeepsWhatItReadAndTheNextRequestRebuilds) {
    Testing::TestDevice device;
    SqlConnection db{Files::storagePath("db/rows.db"), {"CREATE TABLE IF NOT EXISTS t(v)"}};
    device.run([&] {
        db.transaction(
            [](SqlConnection::Transaction& transaction) {
                for (int row = 0; row < 300; ++row)
                    transaction.run(
                        {"INSERT INTO t VALUES (:v)", {{":v", QString("row %1 ").arg(row).repeated(4)}}});
            },
            nullptr, {});
    });
    // While the file is open.
    const QByteArray damaged = device.breakStore("db/rows.db", Testing::StoreFault::Overwritten);
    SqlResult partial;
    device.run([&] {
        db.execute({"SELECT v FROM t ORDER BY rowid"}, nullptr,
                   [&](const SqlResult& result) { partial = result; });
    });
    EXPECT_FALSE(partial.ok);
    ASSERT_THAT(partial.rows.size(), testing::AllOf(testing::Gt(0U), testing::Lt(300U)));
    EXPECT_EQ(partial.rows.front()[u"v"], QString("row 0 ").repeated(4));

    device.run([&] {
        db.execute({"SELECT count(*) AS n FROM t"}, nullptr,
                   [&](const SqlResult& result) { partial = result; });
    });
    EXPECT_TRUE(Files::read(db.path() + ".bad").bytes == damaged);
    EXPECT_THAT(partial.rows.at(0)[u"n"].toInt(), testing::AllOf(testing::Gt(250), testing::Lt(300)));
}

TEST(Files, MissingAndUnreadableAreToldApart) {
    Testing::TestDevice device;
    ASSERT_TRUE(Files::write(Files::storagePath("a/b/file"), "old"));
    EXPECT_EQ(Files::read(Files::storagePath("a/none")).status, Files::Content::Status::Missing);
    EXPECT_THAT(device.failures, IsEmpty());
    EXPECT_EQ(Files::read(Files::storagePath("a/b")).status, Files::Content::Status::Unreadable);
    EXPECT_FALSE(Files::write(Files::storagePath("a/b/file/below"), "new"));
    EXPECT_FALSE(Files::write(Files::storagePath("a/b"), "new"));
    EXPECT_EQ(Files::read(Files::storagePath("a/b/file")).bytes, "old");
    EXPECT_EQ(device.failures.size(), 3);
}

// Reading ahead changes when the work is done, never what a read answers or reports.
TEST(Files, ReadAheadAnswerAsWithout) {
    Testing::TestDevice device;
    const auto path = [](const char* name) { return Files::storagePath(name); };
    const auto changeOutside = [&](const char* name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    };
    ASSERT_TRUE(Files::write(path("a"), "a") && Files::makeFolder(path("c")));
    Files::readAhead({path("a"), path("c"), path("none")});
    EXPECT_EQ(Files::read(path("a")).bytes, "a");
    EXPECT_EQ(Files::read(path("none")).status, Files::Content::Status::Missing);
    EXPECT_THAT(device.failures, IsEmpty());
    EXPECT_EQ(Files::read(path("c")).status, Files::Content::Status::Unreadable);
    EXPECT_EQ(device.failures.size(), 1);
    // Each is taken once.
    changeOutside("a", "A");
    EXPECT_EQ(Files::read(path("a")).bytes, "A");

    // What the app changes may change any file read ahead.
    const std::function<bool()> changes[] = {[&] { return Files::write(path("other"), ""); },
                                             [&] { return Files::rename(path("other"), path("moved")); },
                                             [&] { return Files::remove(path("moved")); }};
    for (const auto& change : changes) {
        changeOutside("b", "old");
        Files::readAhead({path("b"), path("a")});
        ASSERT_EQ(Files::read(path("a")).bytes, "A");
        changeOutside("b", "new");
        ASSERT_TRUE(change());
        EXPECT_EQ(Files::read(path("b")).bytes, "new");
    }
}

TEST(Pictures, AreDecodedOnceAndTheCacheCannotBeDrawnInto) {
    const QTemporaryDir folder;
    Testing::TestDevice device({.applicationFolder = folder.path()});
    ASSERT_TRUE(Files::write(folder.filePath("a.png"), BitmapData(2, 2, 0xFF123456).encodePng()));
    Pictures::builtIn("a.png").clear();
    ASSERT_TRUE(Files::remove(folder.filePath("a.png")));
    EXPECT_EQ(Pictures::builtIn("a.png").pixel(1, 1), 0xFF123456);
    EXPECT_FALSE(Pictures::builtIn("b.png"));
}

// Decoding ahead changes when the work is done, never what a request answers or reports.
TEST(Pictures, DecodedAheadAnswerAsWithout) {
    const QTemporaryDir folder;
    Testing::TestDevice device({.applicationFolder = folder.path()});
    ASSERT_TRUE(Files::write(folder.filePath("a.png"), BitmapData(2, 2, 0xFF123456).encodePng()));
    ASSERT_TRUE(Files::write(folder.filePath("damaged.png"), "no picture"));
    const QString stored = Files::storagePath("s.png");
    ASSERT_TRUE(Files::write(stored, BitmapData(3, 1, 0xFF654321).encodePng()));
    Pictures::decodeAhead({"a.png", "damaged.png", "missing.png"});
    Pictures::EarlyPictures({stored}).handOver();

    EXPECT_EQ(Pictures::builtIn("a.png").pixel(1, 1), 0xFF123456);
    EXPECT_FALSE(Pictures::builtIn("damaged.png"));
    EXPECT_FALSE(Pictures::builtIn("missing.png"));
    EXPECT_EQ(device.failures.size(), 1);
    std::vector<BitmapData> loaded;
    for (int i = 0; i < 2; ++i)
        Pictures::load(stored, nullptr, [&](const BitmapData& picture) { loaded.push_back(picture); });
    // The second load reads the file again, as it now stands.
    ASSERT_TRUE(Files::write(stored, BitmapData(1, 1, 0xFF000000).encodePng()));
    device.settle();
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[0].pixel(2, 0), 0xFF654321);
    EXPECT_EQ(loaded[1].width(), 1);
}

QImage paletted(QImage::Format format) {
    QImage picture(5, 3, format);
    const QList<QRgb> colors{0x00000000, 0xFFFFFFFF, 0x80FF0000, 0x4000FF80};
    picture.setColorTable(colors.first(std::min<qsizetype>(colors.size(), 1 << picture.depth())));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, (x + y) % picture.colorCount());
    }
    return picture;
}

QImage shaded(QImage::Format format) {
    QImage picture(7, 4, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(37 * x, 61 * y, 255 - 29 * x, 40 * y + 7 * x + 3));
    }
    return picture.convertToFormat(format);
}

// Decoded before the run by a reader of its own; it must answer what Qt's would, or leave the picture to it.
TEST(Pictures, DecodedEarlyAsQtDecodes) {
    Testing::TestDevice device;
    const QImage kinds[] = {shaded(QImage::Format_ARGB32),     shaded(QImage::Format_RGB32),
                            shaded(QImage::Format_Grayscale8), shaded(QImage::Format_RGBA64),
                            paletted(QImage::Format_Indexed8), paletted(QImage::Format_Mono)};
    for (const QImage& kind : kinds) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(kind.save(&buffer, "PNG"));
        const QString path = Files::storagePath("kind.png");
        ASSERT_TRUE(Files::write(path, bytes));
        Pictures::EarlyPictures early({path});
        early.handOver();
        // Only the 16-bit kind is read again from the file, and then as Qt reads it.
        if (kind.depth() < 64) {
            ASSERT_TRUE(Files::remove(path));
        }
        BitmapData loaded;
        Pictures::load(path, nullptr, [&](const BitmapData& picture) { loaded = picture; });
        device.settle();
        const QImage expected = BitmapData::decodePng(bytes).image();
        ASSERT_EQ(loaded.image().size(), expected.size()) << kind.format();
        EXPECT_EQ(loaded.image().format(), expected.format());
        for (int y = 0; y < expected.height(); ++y) {
            EXPECT_EQ(
                std::memcmp(loaded.image().constScanLine(y), expected.constScanLine(y), 4 * expected.width()),
                0)
                << kind.format() << " row " << y;
        }
    }
    EXPECT_TRUE(device.failures.empty());
}

TEST(Xml, ReadsATreeOrNothing) {
    const auto root = parseXml("<a><b id='1'> x &amp; y </b><c/><b><d>z</d></b></a>");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->child("b")->attribute("id") + root->childText("b"), "1x & y");
    EXPECT_EQ(root->childrenNamed("b").at(1)->childText("d"), "z");
    EXPECT_FALSE(parseXml("<a><b></a>"));
    EXPECT_FALSE(parseXml(""));
}

TEST(Numbers, ConvertWithoutSurprises) {
    EXPECT_THAT(
        (std::array{toInt(-2.9), toInt(NAN), toInt(INFINITY), toInt(2147483648.0), toInt(-4294967297.0)}),
        ElementsAre(-2, 0, 0, INT32_MIN, -1));
    EXPECT_THAT((std::array{roundToInt(2.5), roundToInt(-2.5), toInt(QString("096")), toInt(QString("9x"))}),
                ElementsAre(3, -2, 96, 0));
    EXPECT_EQ(toTwentieths(-1.19), -1.15);
}

TEST(Dates, OverflowAndStepOverAMissingMidnight) {
    Testing::TestDevice device({.timeZone = "America/Sao_Paulo"});
    EXPECT_EQ(toStoredDate(localTime(2025, 15, 0)), "2026-02-28T00:00:00.000");
    EXPECT_EQ(toStoredDate(localTime(2018, 11, 4)), "2018-11-04T01:00:00.000");
    EXPECT_EQ(fromStoredDate("2018-11-04T00:00:00.000"), localTime(2018, 11, 4, 1));
    EXPECT_EQ(localTime(2018, 2, 17, 23).secsTo(localTime(2018, 2, 18)), 7200);
    EXPECT_FALSE(fromStoredDate("soon").isValid());
}

TEST(Dates, SqlReadsAStoredDateJustWhenTheMonthDoes) {
    Testing::TestDevice device;
    const QStringList texts{"2026-03-10T00:00:00.000",
                            "2026-03-10",
                            "2026-03-10T09:30",
                            "2026-03-10 23:59:59",
                            "2026-03-10T23:59:59.9",
                            "2028-02-29T00:00:00.000",
                            "2026-03-10T25:61:00.000",
                            "2026-03-10T24:00:00.000",
                            "2026-03-10T10:60:00.000",
                            "2026-03-10T10:00:60.000",
                            "2026-02-29",
                            "2026-02-30T00:00:00.000",
                            "2026-13-01",
                            "not a date",
                            "",
                            "2026-03-10x10:00:00.000",
                            "2026-03-10T10:00:00.000Z",
                            "2026-03-10T10:00:00+02:00",
                            "2026-03-10T10:00:00.0001",
                            "2026-03-10T",
                            "2026-3-10",
                            " 2026-03-10"};
    SqlConnection db{Files::storagePath("db/dates.db")};
    for (const QString& text : texts) {
        bool counted = false;
        device.run([&] {
            db.execute({"SELECT " + isStoredDate("x") + " AS counted FROM (SELECT :t AS x)", {{":t", text}}},
                       nullptr,
                       [&](const SqlResult& result) { counted = result.rows.at(0)[u"counted"].toBool(); });
        });
        EXPECT_EQ(counted, fromStoredDate(text).isValid()) << qPrintable(text);
    }
}

TEST(Dates, TheLongFormHasNoWeekday) {
    const QDate date(2026, 1, 14);
    EXPECT_EQ(DateFormatter("en-US").longDate(date), "January 14, 2026");
    EXPECT_EQ(DateFormatter("ja-JP").longDate(date), "2026年1月14日");
    EXPECT_EQ(DateFormatter("de-DE").monthAndDay(date), "14.1.");
    EXPECT_EQ(DateFormatter("de-DE").weekdayNames().first(), "Sonntag");
    EXPECT_EQ(englishDateText(date), "Wed Jan 14 2026");
}

} // namespace
