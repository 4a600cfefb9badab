/*
 * Pins the save file's bytes, the input that decoding refuses and the packed forms of points and
 * objects. Chunks are written as hexadecimal text and joined into whole files, which are compared
 * with the encoder's result or passed to the decoder. A stroke needs its layer before it and its
 * times after it, and many rejected cases disturb that order.
 */
#include "MyScene/Inking/D_ChunkIO.h"
#include "MyScene/Inking/Packing.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace MyScene::Inking;

namespace {

// In hexadecimal: length, id, payload and stop mark.
const QByteArray Header = "54455354 00000002";
const QByteArray Layer4 = "00000004 00000009 00000004 000009dd";
// The length 0a covers 4 bytes of style and two points of 3 bytes, each holding two 12-bit
// numbers. Thus 12c0c8 is 300, 200, and ffb004 is 4091, 4.
const QByteArray TwoPoints = "0000000a 00000008 000a0501 12c0c8 ffb004 000009dd";
// One 32-bit time for each point: 0x64 is 100 and 0x74 is 116.
const QByteArray TwoTimes = "00000008 0000000a 00000064 00000074 000009dd";
const QByteArray End = "00000000 00000003 000009dd";
const QByteArray Sound = Header + Layer4 + TwoPoints + TwoTimes + End;

std::optional<D_Storage> decode(const QByteArray& hex) {
    // fromHex skips the blanks that separate the fields.
    return D_ChunkIO::Decode(QByteArray::fromHex(hex));
}

TEST(PadSaveFile, HasItsFormatAndWrapsCoordinatesAt4096) {
    D_Storage storage;
    EXPECT_EQ(D_ChunkIO::Encode(storage), QByteArray::fromHex(Header + End));

    storage.CreateIdx(4);
    storage.Push({{0, 10, 5, 1}, {{300, 200, 100}, {-5, 4100, 116}}});
    EXPECT_EQ(D_ChunkIO::Encode(storage), QByteArray::fromHex(Sound));

    // Coordinates come back modulo 4096: -5 as 4091 and 4100 as 4.
    const D_LayerData expected{4, {{{0, 10, 5, 1}, {{300, 200, 100}, {4091, 4, 116}}}}};
    EXPECT_THAT(decode(Sound).value().layers(), testing::ElementsAre(expected));
}

TEST(PadSaveFile, SkipsForeignChunksReadsNewAsPushAndClampsTheColour) {
    const auto storage =
        decode(Header + "00000002 00000002 abcd 000009dd" + Layer4 +
               "0000000a 00000006 000aff01 12c0c8 ffb004 000009dd" + TwoTimes + End + "ffff");
    // The stroke arrived under id 6 instead of 8 with colour ff, which is lowered to 19. The
    // unknown chunk before it and the bytes after the end chunk are ignored.
    EXPECT_EQ(storage.value().GetDataAt(0).Strokes.at(0).style.colorIndex, 19);
}

TEST(PadSaveFile, RejectsWhateverBreaksTheFormat) {
    // Each case spoils one thing. Strokes without points, for instance, are followed by an empty
    // times chunk, so that they are not refused merely for missing times.
    const std::pair<const char*, QByteArray> cases[] = {
        {"another signature", "54455355 00000002" + End},
        {"another version", "54455354 00000003" + End},
        {"no stop mark", Header + "00000000 00000003 00000000"},
        {"a length beyond the file", Header + "ffffffff 00000001" + End},
        {"a stroke before its layer", Header + TwoPoints + Layer4 + TwoTimes + End},
        {"times before their layer", Header + TwoTimes + End},
        {"a short index", Header + "00000002 00000009 0004 000009dd" + End},
        {"half a style",
         Header + Layer4 + "00000002 00000008 000a 000009dd 00000000 0000000a 000009dd" + End},
        {"no points",
         Header + Layer4 + "00000004 00000008 000a0501 000009dd 00000000 0000000a 000009dd" + End},
        {"half a point",
         Header + Layer4 + "00000009 00000008 000a0501 12c0c8 ffb0 000009dd" + TwoTimes + End},
        {"no times", Header + Layer4 + TwoPoints + End},
        {"no times before the next layer", Header + Layer4 + TwoPoints + Layer4 + End},
        {"too few times", Header + Layer4 + TwoPoints + "00000004 0000000a 00000064 000009dd" + End},
        {"too many times", Header + Layer4 + "00000007 00000008 000a0501 12c0c8 000009dd" + TwoTimes + End},
        {"times twice", Header + Layer4 + TwoPoints + TwoTimes + TwoTimes + End},
    };
    for (const auto& [what, hex] : cases)
        EXPECT_FALSE(decode(hex)) << what;

    const QByteArray whole = QByteArray::fromHex(Sound);
    // No shorter beginning of a sound file may pass, not even one that stops at a chunk boundary,
    // because the end chunk is required.
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(D_ChunkIO::Decode(whole.first(length))) << "cut to " << length;
}

TEST(PadPacking, GivesBackWhatFitsEachForm) {
    using namespace Packing;
    const std::vector<Point> points{{0, 479}, {240, 5000}, {-1, 1}};
    // Each coordinate takes 16 bits, so 5000 survives and -1 comes back as 65535.
    EXPECT_EQ(unpack16(pack16(points)), std::vector<Point>({{0, 479}, {240, 5000}, {65535, 1}}));
    EXPECT_FALSE(unpack16("abc"));

    const Quantiser quantiser(480);
    EXPECT_EQ(quantiser.pack(points), QByteArray::fromHex("00ff 80ff 0001"));
    // One byte spans 0 to 479 in steps of about 1.88, so 1 returns as 2. Values outside are held
    // at the ends: 5000 returns as 479 and -1 as 0.
    EXPECT_EQ(quantiser.unpack(quantiser.pack(points)), std::vector<Point>({{0, 479}, {240, 479}, {0, 2}}));

    const QVariant object = QVariantList{1, QString(500, 'x')};
    EXPECT_LT(compressObject(object).size(), 100);
    EXPECT_EQ(decompressObject(compressObject(object)), object);
    // Empty input gives an invalid QVariant, which callers can tell from a real object.
    EXPECT_FALSE(decompressObject({}).isValid());
}

} // namespace
