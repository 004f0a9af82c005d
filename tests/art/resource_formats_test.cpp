// Every resource the game asks for by name is embedded, in the format the game
// and the old platform's loaders expect.
#include "tests/art/art_test_pictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <cstdint>
#include <cstring>

namespace {

// Reads four bytes, lowest first. Each goes through uint8_t because char may be signed, and a byte
// such as 0x80 would otherwise spread its sign into the higher bits. The caller must make sure
// that at + 3 lies inside the array.
std::uint32_t U32(const QByteArray& b, int at)
{
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

// The two-byte counterpart of U32, with the same need for a length check: bytes 0x22 0x56 give
// 0x5622, which is 22050.
std::uint16_t U16(const QByteArray& b, int at)
{
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

// What a bitmap's header must say: its resource name without prefix or extension, its size in
// pixels and its bits per pixel.
struct TBitmapFormat {
    const char* Name;
    int Width, Height, Bits;
};

// Both the test for embedded names and the header test walk this table, so a bitmap added here is
// covered by the two at once.
constexpr TBitmapFormat Bitmaps[] = {
    {"IDBMP_GAMEAREA_PICTURES", 98, 320, 8}, {"IDBMP_LUMO_TRIO", 151, 200, 8},
    {"IDBMP_DISPATCH_PICTURES", 148, 248, 24}, {"IDBMP_SPLASH", 299, 179, 24},
    {"IDBMP_LOGO", 299, 60, 24},  {"IDBMP_ENGLAND", 50, 30, 24},
    {"IDBMP_FRANCE", 50, 30, 24}, {"IDBMP_NIHON", 50, 30, 24},
};

// Three tests loop over these names: one for presence, one for the header and one for the samples.
constexpr const char* Waves[] = {
    "IDWAV_LUMOSET",     "IDWAV_LUMODEL",   "IDWAV_LUMOOWNERSET", "IDWAV_STARTMOVE",
    "IDWAV_STARTUNMOVE", "IDWAV_STARTPUSH", "IDWAV_STARTUNPUSH",  "IDWAV_WINNER",
    "IDWAV_GIVEUP",      "IDWAV_ISEE",      "IDWAV_APPLAUSE",
};

}  // namespace

TEST(ArtResources, EveryNameIsEmbeddedUnderResWithoutExtension)
{
    for (const auto& bitmap : Bitmaps)
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/res/") + bitmap.Name)) << bitmap.Name;
    for (const char* wave : Waves)
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/res/") + wave)) << wave;
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/res/IDCUR_LUMOCURSOR")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/res/IDICO_LUMOMENU")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/res/IDBMP_LOGO")));
    // The name with its extension must be missing while the bare name above exists, which shows
    // that the resource is stored under the bare name only.
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/res/IDBMP_LOGO.bmp")));
}

TEST(ArtResources, BitmapsAreWindowsBitmapsOfTheirSizeAndDepth)
{
    for (const auto& bitmap : Bitmaps) {
        SCOPED_TRACE(bitmap.Name);
        const QByteArray b = ResourceBytes(QString::fromLatin1(bitmap.Name));
        // 14 bytes of file header and 40 of info header make 54, which covers every fixed offset
        // read below. A failure here ends the whole test, so later bitmaps are not looked at.
        ASSERT_GE(b.size(), 54);
        EXPECT_EQ(b.left(2), QByteArray("BM"));
        EXPECT_EQ(U32(b, 2), std::uint32_t(b.size()));
        EXPECT_EQ(U32(b, 14), 40u);  // BITMAPINFOHEADER
        EXPECT_EQ(int(U32(b, 18)), bitmap.Width);
        EXPECT_EQ(int(U32(b, 22)), bitmap.Height);  // positive: bottom-up rows
        EXPECT_EQ(U16(b, 26), 1);
        EXPECT_EQ(U16(b, 28), bitmap.Bits);
        EXPECT_EQ(U32(b, 30), 0u);  // uncompressed
        // Bitmap rows are padded to a multiple of four bytes: 98 pixels at 8 bits are 98 bytes,
        // and (98 + 3) / 4 * 4 gives 100.
        const std::uint32_t stride = (bitmap.Width * bitmap.Bits / 8 + 3) / 4 * 4;
        // A palette entry takes four bytes, so the pixels of an 8-bit bitmap start at 54 + 1024 =
        // 1078 and those of a 24-bit one at 54.
        const std::uint32_t palette = bitmap.Bits == 8 ? 256 * 4 : 0;
        EXPECT_EQ(U32(b, 10), 54 + palette);
        if (bitmap.Bits == 8) {
            EXPECT_EQ(U32(b, 46), 256u);  // a full 256-colour palette
        EXPECT_EQ(std::uint32_t(b.size()), 54 + palette + stride * bitmap.Height);
        }

        // Decoding through Qt as well shows that the file can be read, not just that its header
        // fields agree. The image must be indexed exactly when the table says 8 bits.
        QImage image;
        ASSERT_TRUE(image.loadFromData(b));
        EXPECT_EQ(image.size(), QSize(bitmap.Width, bitmap.Height));
        EXPECT_EQ(image.format() == QImage::Format_Indexed8, bitmap.Bits == 8);
    }
}

TEST(ArtResources, WavesAreEightBitMonoPcmAt22050Hz)
{
    for (const char* name : Waves) {
        SCOPED_TRACE(name);
        const QByteArray b = ResourceBytes(QString::fromLatin1(name));
        // The fixed offsets add up to 44: 12 bytes of RIFF header, 24 of format chunk and 8 of
        // data chunk header. They hold only if the format chunk has 16 bytes of content and the
        // data chunk follows it directly.
        ASSERT_GE(b.size(), 44);
        EXPECT_EQ(b.left(4), QByteArray("RIFF"));
        // The RIFF size leaves out the four-byte tag and the size field itself, hence the 8.
        EXPECT_EQ(U32(b, 4), std::uint32_t(b.size() - 8));
        EXPECT_EQ(b.mid(8, 4), QByteArray("WAVE"));
        EXPECT_EQ(b.mid(12, 4), QByteArray("fmt "));
        EXPECT_EQ(U32(b, 16), 16u);
        EXPECT_EQ(U16(b, 20), 1);          // PCM
        EXPECT_EQ(U16(b, 22), 1);          // mono
        EXPECT_EQ(U32(b, 24), 22050u);     // samples per second
        EXPECT_EQ(U32(b, 28), 22050u);     // bytes per second
        EXPECT_EQ(U16(b, 32), 1);          // block align
        EXPECT_EQ(U16(b, 34), 8);          // bits per sample
        EXPECT_EQ(b.mid(36, 4), QByteArray("data"));
        const std::uint32_t length = U32(b, 40);
        EXPECT_GT(length, 0u);
        // Not an equality, because RIFF pads a chunk of odd length with one byte that its length
        // does not count.
        EXPECT_LE(44 + length, std::uint32_t(b.size()));
    }
}

TEST(ArtResources, WavesStartAndEndInSilenceAndNeverClip)
{
    for (const char* name : Waves) {
        SCOPED_TRACE(name);
        const QByteArray b = ResourceBytes(QString::fromLatin1(name));
        ASSERT_GE(b.size(), 48);
        // Only the samples are taken, without any padding after them, so back() below is the last
        // real sample.
        const QByteArray data = b.mid(44, int(U32(b, 40)));
        ASSERT_FALSE(data.isEmpty());
        // 128 is silence in unsigned 8-bit PCM; a sound that starts or stops away
        // from it clicks.
        EXPECT_NEAR(std::uint8_t(data.front()), 128, 2);
        EXPECT_NEAR(std::uint8_t(data.back()), 128, 2);
        int loudest = 0;
        // The distance from 128 is 128 for byte 0 and 127 for byte 255. Staying under 127
        // therefore keeps every sample within 2 to 254.
        for (char c : data)
            loudest = std::max(loudest, std::abs(int(std::uint8_t(c)) - 128));
        EXPECT_LT(loudest, 127) << "clipped";
        EXPECT_GT(loudest, 20) << "inaudible";
    }
}

// The two alphas are added because a smoothed tip may be faint at (0, 0) and solid at (1, 1). The
// other three corners must be fully transparent.
TEST(ArtResources, CursorIsA32By32PointerWithItsTipOnTheTopLeftPixel)
{
    QImage cursor;
    ASSERT_TRUE(cursor.loadFromData(ResourceBytes(QStringLiteral("IDCUR_LUMOCURSOR"))));
    EXPECT_EQ(cursor.size(), QSize(32, 32));
    ASSERT_TRUE(cursor.hasAlphaChannel());
    const QImage argb = cursor.convertToFormat(QImage::Format_ARGB32);
    // The hot spot is the top-left pixel, so the pointer's tip must be there.
    EXPECT_GT(qAlpha(argb.pixel(0, 0)) + qAlpha(argb.pixel(1, 1)), 200);
    EXPECT_EQ(qAlpha(argb.pixel(31, 0)), 0);
    EXPECT_EQ(qAlpha(argb.pixel(0, 31)), 0);
    EXPECT_EQ(qAlpha(argb.pixel(31, 31)), 0);
}

// The exact size is left open: any square of at least 32 pixels passes, so the centre is worked
// out from the picture.
TEST(ArtResources, IconIsASquarePictureWithTransparentCorners)
{
    QImage icon;
    ASSERT_TRUE(icon.loadFromData(ResourceBytes(QStringLiteral("IDICO_LUMOMENU"))));
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_GE(icon.width(), 32);
    ASSERT_TRUE(icon.hasAlphaChannel());
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(argb.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(argb.pixel(argb.width() / 2, argb.height() / 2)), 255);
}

TEST(ArtFlags, EachFlagShowsItsCountrysColoursInTheRightPlaces)
{
    // One pixel to sample and the hue expected there. Each point lies well inside its area, away
    // from edges where colours could blend.
    struct TProbe {
        const char* Flag;
        int X, Y;
        THue Hue;
    };
    // Union flag: red cross in the middle, blue field between the saltire's arms.
    // Tricolour: blue at the hoist, white in the middle, red at the fly.
    // Hinomaru: red disc in the centre of white.
    for (const auto& probe : {TProbe{"IDBMP_ENGLAND", 25, 15, THue::Red}, TProbe{"IDBMP_ENGLAND", 20, 2, THue::Blue},
                              TProbe{"IDBMP_ENGLAND", 2, 23, THue::Blue}, TProbe{"IDBMP_FRANCE", 5, 15, THue::Blue},
                              TProbe{"IDBMP_FRANCE", 25, 15, THue::Grey}, TProbe{"IDBMP_FRANCE", 45, 15, THue::Red},
                              TProbe{"IDBMP_NIHON", 25, 15, THue::Red}, TProbe{"IDBMP_NIHON", 3, 3, THue::Grey}}) {
        const QImage flag = ResourcePicture(QString::fromLatin1(probe.Flag));
        const QRgb c = flag.pixel(probe.X, probe.Y);
        EXPECT_EQ(HueOf(c), probe.Hue) << probe.Flag << " at " << probe.X << "," << probe.Y << " is "
                                       << HueName(HueOf(c));
    }
    // THue has no white: HueOf calls (255, 255, 255) Grey, since 0 < 42. These two checks tell
    // real white from a mere grey.
    EXPECT_TRUE(IsWhite(ResourcePicture(QStringLiteral("IDBMP_FRANCE")).pixel(25, 15)));
    EXPECT_TRUE(IsWhite(ResourcePicture(QStringLiteral("IDBMP_NIHON")).pixel(3, 3)));
}
