// The 2x pictures for screens of twice the density: the same design at twice
// the pixels, with every region at twice its place and size, and masks the view
// can copy in logical rectangles exactly as it copies the 1x ones.
#include "tests/art/art_test_pictures.h"

#include <gtest/gtest.h>

#include <QRect>

#include <cstdlib>

namespace {

struct TTwin {
    const char* Name;
    double MaxMeanDifference;  // per channel, after 2x is averaged down to 1x
    bool Flat;                 // only flat areas and straight edges: 2x adds nothing
};

// Thin strokes (the board cursor, the arrow's outline) are a little finer at 2x
// and text is set anew, so pictures differ a little from their 1x selves.
constexpr TTwin Twins[] = {
    {"IDBMP_GAMEAREA_PICTURES", 3, false}, {"IDBMP_DISPATCH_PICTURES", 3, false}, {"IDBMP_SPLASH", 3, false},
    {"IDBMP_LOGO", 2, false},              {"IDBMP_LUMO_TRIO", 3, false},         {"IDBMP_ENGLAND", 2, false},
    {"IDBMP_FRANCE", 1, true},             {"IDBMP_NIHON", 1, false},             {"IDCUR_LUMOCURSOR", 2, false},
    {"IDICO_LUMOMENU", 2, false},
};

QImage Picture(const QString& name)
{
    QImage image;
    image.loadFromData(ResourceBytes(name));
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The mean difference per channel between a 1x picture and its 2x twin averaged
// over each 2 x 2 block; and the share of blocks that are not one flat colour.
void Compare(const QImage& one, const QImage& two, double& meanDifference, double& detailedShare)
{
    double difference = 0;
    int detailed = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb block[4] = {two.pixel(2 * x, 2 * y), two.pixel(2 * x + 1, 2 * y), two.pixel(2 * x, 2 * y + 1),
                                   two.pixel(2 * x + 1, 2 * y + 1)};
            detailed += block[0] != block[1] || block[0] != block[2] || block[0] != block[3];
            const QRgb c = one.pixel(x, y);
            auto channel = [&](int (*of)(QRgb), QRgb v) {
                return std::abs((of(block[0]) + of(block[1]) + of(block[2]) + of(block[3])) / 4.0 - of(v));
            };
            difference += channel(qRed, c) + channel(qGreen, c) + channel(qBlue, c) + channel(qAlpha, c);
        }
    const double pixels = double(one.width()) * one.height();
    meanDifference = difference / (4 * pixels);
    detailedShare = detailed / pixels;
}

// A mask region (1x rectangle) and how its 2x twin relates to it: rectangles of
// whole pixels are exactly doubled; round shapes are smoother at 2x, but never
// opaque where the 1x mask is clear, so every rectangle the game copies around
// them keeps clear of them at 2x too.
struct TMask {
    const char* Sheet;
    QRect Area;
    bool Exact;
};

constexpr const char* Board = "IDBMP_GAMEAREA_PICTURES";
constexpr const char* Panel = "IDBMP_DISPATCH_PICTURES";

const TMask Masks[] = {
    {Board, {0, 0, 40, 40}, true},     {Board, {40, 0, 40, 40}, false},    {Board, {89, 0, 9, 9}, false},
    {Board, {87, 36, 7, 7}, false},    {Panel, {0, 128, 80, 40}, false},   {Panel, {120, 0, 28, 124}, true},
    {Panel, {80, 128, 2, 120}, true},  {Panel, {92, 128, 28, 10}, true},   {Panel, {92, 158, 24, 6}, true},
    {Panel, {92, 213, 24, 6}, true},   {Panel, {92, 231, 24, 6}, true},
};

// Sprites: a picture (1x rectangle) and where its mask starts. Where the mask is
// white the picture must be black, or OR would tint what lies under it.
struct TSprite {
    const char* Sheet;
    QRect Picture;
    QPoint Mask;
};

const TSprite Sprites[] = {
    {Board, {80, 0, 9, 9}, {89, 0}},      {Board, {80, 9, 9, 9}, {89, 0}},      {Board, {80, 18, 9, 9}, {89, 0}},
    {Board, {80, 27, 9, 9}, {89, 0}},     {Board, {80, 36, 7, 7}, {87, 36}},    {Board, {0, 80, 40, 40}, {40, 0}},
    {Board, {0, 120, 40, 40}, {40, 0}},   {Board, {0, 160, 40, 40}, {40, 0}},   {Board, {0, 200, 40, 40}, {40, 0}},
    {Board, {0, 240, 40, 40}, {40, 0}},   {Board, {0, 280, 40, 40}, {40, 0}},   {Panel, {0, 168, 80, 40}, {0, 128}},
    {Panel, {0, 208, 47, 11}, {17, 141}}, {Panel, {120, 124, 28, 124}, {120, 0}}, {Panel, {92, 138, 28, 10}, {92, 128}},
    {Panel, {92, 148, 28, 10}, {92, 128}}, {Panel, {92, 219, 24, 6}, {92, 213}}, {Panel, {92, 225, 24, 6}, {92, 213}},
    {Panel, {92, 237, 24, 6}, {92, 231}},
};

QString TwinName(const char* name) { return QString::fromLatin1(name) + QStringLiteral("@2x"); }

}  // namespace

TEST(ArtAt2x, EveryPictureHasATwinOfTwiceTheSizeThatIsTheSameDesignWithMoreDetail)
{
    for (const TTwin& twin : Twins) {
        SCOPED_TRACE(twin.Name);
        const QImage one = Picture(QString::fromLatin1(twin.Name));
        const QImage two = Picture(TwinName(twin.Name));
        ASSERT_FALSE(one.isNull());
        ASSERT_EQ(two.size(), one.size() * 2);
        double difference = 0, detailed = 0;
        Compare(one, two, difference, detailed);
        EXPECT_LE(difference, twin.MaxMeanDifference);
        // Not an upscale: where there are curves, 2 x 2 blocks carry detail of their own.
        if (!twin.Flat) {
            EXPECT_GT(detailed, 0.03);
        }
    }
}

TEST(ArtAt2x, MasksArePureAndNeverOpaqueWhereThe1xMaskIsClear)
{
    for (const TMask& mask : Masks) {
        SCOPED_TRACE(std::string(mask.Sheet) + " mask at " + std::to_string(mask.Area.x()) + "," +
                     std::to_string(mask.Area.y()));
        const QImage one = ResourcePicture(QString::fromLatin1(mask.Sheet));
        const QImage two = ResourcePicture(TwinName(mask.Sheet));
        int opaque = 0;
        for (int y = 0; y < 2 * mask.Area.height(); ++y)
            for (int x = 0; x < 2 * mask.Area.width(); ++x) {
                const QRgb c = two.pixel(2 * mask.Area.x() + x, 2 * mask.Area.y() + y);
                ASSERT_TRUE(IsBlack(c) || IsWhite(c)) << x << "," << y;
                const bool oneOpaque = IsBlack(one.pixel(mask.Area.x() + x / 2, mask.Area.y() + y / 2));
                opaque += IsBlack(c);
                if (mask.Exact) {
                    ASSERT_EQ(IsBlack(c), oneOpaque) << x << "," << y;
                } else if (IsBlack(c)) {
                    ASSERT_TRUE(oneOpaque) << x << "," << y;
                }
            }
        EXPECT_GT(opaque, 0);
    }
}

TEST(ArtAt2x, SpritePicturesAreBlackWhereTheirMaskIsClear)
{
    for (const TSprite& sprite : Sprites) {
        SCOPED_TRACE(std::string(sprite.Sheet) + " picture at " + std::to_string(sprite.Picture.x()) + "," +
                     std::to_string(sprite.Picture.y()));
        const QImage two = ResourcePicture(TwinName(sprite.Sheet));
        int coloured = 0;
        for (int y = 0; y < 2 * sprite.Picture.height(); ++y)
            for (int x = 0; x < 2 * sprite.Picture.width(); ++x) {
                const QRgb picture = two.pixel(2 * sprite.Picture.x() + x, 2 * sprite.Picture.y() + y);
                const QRgb mask = two.pixel(2 * sprite.Mask.x() + x, 2 * sprite.Mask.y() + y);
                coloured += !IsBlack(picture);
                if (IsWhite(mask)) {
                    ASSERT_TRUE(IsBlack(picture)) << x << "," << y;
                }
            }
        EXPECT_GT(coloured, 0);
    }
}

TEST(ArtAt2x, JunctionEqualsThePlainCellWhereverTheCursorOrASlotIsRedrawn)
{
    // The view erases the cursor and empties slots in these logical rectangles
    // from the plain cell, on junctions too, at 2x as at 1x.
    const QRect redrawn[] = {{13, 7, 15, 3},  {10, 12, 1, 1}, {30, 12, 1, 1}, {8, 13, 9, 18}, {17, 27, 1, 2},
                             {24, 13, 9, 18}, {23, 27, 1, 2}, {4, 4, 9, 9},   {28, 4, 9, 9},  {16, 28, 9, 9}};
    const QImage two = ResourcePicture(TwinName(Board));
    for (const QRect& r : redrawn)
        for (int y = 2 * r.top(); y < 2 * (r.top() + r.height()); ++y)
            for (int x = 2 * r.left(); x < 2 * (r.left() + r.width()); ++x)
                ASSERT_EQ(two.pixel(x, 80 + y), two.pixel(80 + x, 80 + y)) << x << "," << y;
}
