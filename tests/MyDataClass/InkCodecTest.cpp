/*
 * Tests the codec that turns a day's ink strokes into chunks of bytes and back. The hex constants
 * are the pieces of one worked file, which the tests join, repeat or spoil; readHex() decodes such
 * a text, and afterSaving() sends points through a full write and read. Steps and time gaps are
 * single bytes, so storing can change a stroke, and the tests pin down how. Damaged input must
 * still give its readable strokes and set isDamaged().
 */
#include "MyDataClass/D_ChunkIO.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace MyDataClass;

namespace {

// fromHex() skips the spaces, which only set the fields apart.
const QByteArray Header = "54455354 00000002";
// A chunk is the length of its content, its type, the content and a closing mark. Here 4 bytes of
// type 9 hold the layer index 0.
const QByteArray Layer = "00000004 00000009 00000000 000009DD";
// Twelve bytes: the four of Pen, the start (0x64, 0x32) = (100, 50), then the signed steps (5, -2)
// and (-2, 12), which lead to (105, 48) and (103, 60).
const QByteArray Push = "0000000C 00000008 000A0F0C 0064 0032 05FE FE0C 000009DD";
// Starts at 0x1F4 = 500 and adds an unsigned byte for each further point: 16 gives 516, then 255
// gives 771.
const QByteArray Time = "00000006 0000000A 000001F4 10 FF 000009DD";
const QByteArray End = "00000000 00000003 000009DD";
constexpr InkStyle Pen{0, 10, 15, 12};

D_Storage readHex(const QByteArray& hex) {
    return D_ChunkIO::ReadDay(QByteArray::fromHex(hex));
}

std::vector<InkPoint> afterSaving(std::vector<InkPoint> points) {
    const std::vector<InkStroke> strokes{{Pen, std::move(points)}};
    return D_ChunkIO::ReadDay(D_ChunkIO::WriteDay(strokes)).GetLastData().Strokes.at(0).points;
}

} // namespace

TEST(InkCodec, WritesAndReadsTheExactBytes) {
    EXPECT_EQ(D_ChunkIO::WriteDay({}), QByteArray::fromHex(Header + Layer + End));

    // The stroke without points leaves no bytes, and the gap of 284 from 516 to 800 is capped at
    // 255.
    const std::vector<InkStroke> strokes{{Pen, {}}, {Pen, {{100, 50, 500}, {105, 48, 516}, {103, 60, 800}}}};
    EXPECT_EQ(D_ChunkIO::WriteDay(strokes), QByteArray::fromHex(Header + Layer + Push + Time + End));

    const D_Storage day = readHex(Header + Layer + Push + Time + End);
    const std::vector<InkStroke> expected{{Pen, {{100, 50, 500}, {105, 48, 516}, {103, 60, 771}}}};
    EXPECT_EQ(day.GetLastData().Strokes, expected);
}

TEST(InkCodec, KeepsDotsExtremeStepsAndAClockThatRunsOver) {
    // The steps reach 127 and -128, the limits of a signed byte. In the last case the clock wraps
    // around, and the gap is still 10.
    const std::vector<InkPoint> cases[] = {{{7, 9, 40}},
                                           {{0, 0, 0}, {127, -128, 255}, {-1, -1, 255}},
                                           {{1, 1, INT_MAX - 1}, {2, 2, INT_MIN + 8}}};
    for (const auto& points : cases)
        EXPECT_EQ(afterSaving(points), points);
    // A time that runs backwards is held at the one before.
    EXPECT_EQ(afterSaving({{0, 0, 90}, {1, 1, 80}}).back().time, 90);
}

TEST(InkCodec, SplitsLongStepsEvenly) {
    // A step of 300 does not fit a byte, so it becomes three of 100, with y and time divided
    // alike.
    const std::vector<InkPoint> expected{{0, 30, 0}, {100, 20, 10}, {200, 10, 20}, {300, 0, 30}};
    EXPECT_EQ(afterSaving({expected.front(), expected.back()}), expected);

    for (int step = -1000; step <= 1000; ++step) {
        const InkPoint end{500 + step, 500 - step, 16};
        ASSERT_EQ(afterSaving({{500, 500, 0}, end}).back(), end) << step;
    }
}

TEST(InkCodec, TellsWhatAStrokeWillBeWhenItIsReadAgain) {
    const std::vector<InkPoint> cases[] = {{{100, 400, 0}, {650, 1000, 16}, {650, 1000, 416}},
                                           {{10, 10, 50}, {20, 20, 40}, {300, 20, 2000}, {301, 20, 1990}},
                                           {{5, 5, INT_MAX - 100}, {900, 5, INT_MIN + 900}},
                                           {{7, 9, 40}}};
    for (const auto& points : cases) {
        EXPECT_EQ(asStored(points), afterSaving(points));
        // Storing again must change nothing, or a stroke would drift with each save.
        EXPECT_EQ(asStored(asStored(points)), asStored(points));
    }
}

TEST(InkCodec, SalvagesWhatItCanAndSaysWhenItLostSomething) {
    const QByteArray one = Header + Layer + Push + Time;
    // A malformed chunk ends the read but keeps the strokes before it, so the Push after half a
    // step is not counted. A stroke with scale code 0 is left out and reading goes on: three
    // strokes, two kept. A missing end chunk, an unknown type and other marks are no damage.
    const struct {
        const char* name;
        QByteArray hex;
        std::size_t strokes;
        bool damaged;
    } cases[] = {
        {"bytes after the end", one + End + Push + "FF", 1, false},
        {"no end chunk", one, 1, false},
        {"other signature and marks",
         "01020304 00000009" + QByteArray(Layer + Push + Time).replace("09DD", "0000"), 1, false},
        {"unknown chunk", one + "00000001 00000063 AA 000009DD" + Push + Time, 2, false},
        {"the other stroke id", Header + Layer + QByteArray(Push).replace("00000008", "00000006") + Time, 1,
         false},
        {"no layer", Header + End, 0, false},
        {"empty file", "", 0, true},
        {"stroke before its layer", Header + Push + Time + Layer, 0, true},
        {"length past the end", one + "FFFFFFFF 00000008 00" + Push, 1, true},
        {"cut within a stroke", one + Push.left(26), 1, true},
        {"half a step", one + "00000009 00000008 000A0F0C 0001 0001 05 000009DD" + Push, 1, true},
        {"short layer chunk", one + "00000001 00000009 00 000009DD" + Push, 1, true},
        {"no times", Header + Layer + Push + Push + Time, 2, true},
        {"scale code 0", one + QByteArray(Push).replace("0F0C", "0F00") + Time + Push + Time, 2, true},
    };
    for (const auto& test : cases) {
        const D_Storage day = readHex(test.hex);
        // Even an empty file gives one layer, so GetLastData() has something to return.
        ASSERT_EQ(day.GetLength(), 1) << test.name;
        EXPECT_EQ(day.GetLastData().Strokes.size(), test.strokes) << test.name;
        EXPECT_EQ(day.isDamaged(), test.damaged) << test.name;
    }
}

TEST(InkCodec, FitsTimesAndColourToWhatCanBeDrawn) {
    const D_Storage day = readHex(Header + Layer + QByteArray(Push).replace("0F0C", "C80C") +
                                  "00000005 0000000A 00000064 01 000009DD" + Push +
                                  "00000008 0000000A 00000064 01020304 000009DD");
    // Colour 0xC8 = 200 is lowered to 26. The missing second gap is filled with 16 (101 to 117),
    // and the two surplus gaps are ignored.
    const std::vector<InkStroke> expected{{{0, 10, 26, 12}, {{100, 50, 100}, {105, 48, 101}, {103, 60, 117}}},
                                          {Pen, {{100, 50, 100}, {105, 48, 101}, {103, 60, 103}}}};
    EXPECT_EQ(day.GetLastData().Strokes, expected);
    EXPECT_TRUE(day.isDamaged());
}

TEST(InkCodec, GivesEachLayerItsOwnStrokes) {
    const D_Storage day = readHex(Header + Layer + Push + Time + "00000004 00000009 FFFFFFFE 000009DD" +
                                  Push + Time + Push + Time);
    ASSERT_EQ(day.GetLength(), 2);
    EXPECT_EQ(day.GetIdxAt(1), -2);
    EXPECT_EQ(day.GetDataAt(0).Strokes.size(), 1U);
    EXPECT_EQ(day.GetDataAt(1).Strokes.size(), 2U);
}

TEST(InkCodec, UnpacksTwelveBitPoints) {
    // Three bytes hold two 12-bit values; the fourth is too little for another point and is
    // dropped.
    EXPECT_THAT(D_ChunkIO::ReadPackedPoints(QByteArray::fromHex("ABCDEF 12")),
                testing::ElementsAre(QPoint(0xABC, 0xDEF)));
}

TEST(InkStroke, RescalesTowardZeroAndKeepsItsSeed) {
    const InkStroke stroke{{0, 12, 0, 12}, {{100, 50, 1}, {-5, 5, 2}}};
    // 100 * 16 / 12 = 133.3 gives 133, and -5 * 16 / 12 = -6.7 gives -6: the fraction is cut off,
    // not floored.
    EXPECT_EQ(stroke.pointsAt(16), (std::vector<InkPoint>{{133, 66, 1}, {-6, 6, 2}}));
    EXPECT_EQ(stroke.style.thicknessAt(16), 16);
    EXPECT_EQ(stroke.seed(), 10050U);
}
