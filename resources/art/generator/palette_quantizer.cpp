/*
 * Reduces a picture to an 8-bit image with a colour table. ToIndexed8 first counts the pixels of
 * each distinct colour, then builds the table, either from the colours themselves or through
 * MedianCut, and last maps each colour to its nearest entry. MedianCut keeps splitting the box
 * with the highest score and averages each final box into one entry. Ordered maps and a sort
 * without ties keep the result the same from run to run.
 */
#include "resources/art/generator/palette_quantizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace {

struct TColourCount {
    QRgb Colour;
    std::uint32_t Count;
};

// A group of distinct colours that will share one table entry. It must not be empty, since Average
// divides by its pixel count.
struct TBox {
    std::vector<TColourCount> Colours;

    int Channel(QRgb c, int ch) const { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); }

    // The channel with the widest range, and that range weighted by the pixel count,
    // so that large smooth areas (gradients) get more entries than rare specks.
    std::pair<int, double> WidestChannel() const
    {
        int best = 0;
        int bestRange = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (const auto& cc : Colours) {
                lo = std::min(lo, Channel(cc.Colour, ch));
                hi = std::max(hi, Channel(cc.Colour, ch));
            }
            // On equal ranges the earlier channel stays, in the order red, green, blue.
            if (hi - lo > bestRange) {
                bestRange = hi - lo;
                best = ch;
            }
        }
        double pixels = 0;
        for (const auto& cc : Colours)
            pixels += cc.Count;
        // The square root tempers the pixel count: a range of 10 over 10000 pixels scores 1000, a
        // range of 100 over 4 pixels only 200.
        return {best, bestRange * std::sqrt(pixels)};
    }

    QRgb Average() const
    {
        double r = 0, g = 0, b = 0, n = 0;
        for (const auto& cc : Colours) {
            r += qRed(cc.Colour) * double(cc.Count);
            g += qGreen(cc.Colour) * double(cc.Count);
            b += qBlue(cc.Colour) * double(cc.Count);
            n += cc.Count;
        }
        return qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5));
    }
};

// Returns at most the given number of colours, and fewer when each box is down to a single colour.
std::vector<QRgb> MedianCut(std::vector<TColourCount> colours, int entries)
{
    std::vector<TBox> boxes{TBox{std::move(colours)}};
    while (static_cast<int>(boxes.size()) < entries) {
        int pick = -1;
        double pickScore = 0;
        int pickChannel = 0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            if (boxes[i].Colours.size() < 2)
                continue;
            auto [ch, score] = boxes[i].WidestChannel();
            if (score > pickScore) {
                pickScore = score;
                pick = i;
                pickChannel = ch;
            }
        }
        if (pick < 0)
            break;
        // This reference is good only until push_back below, which may move the boxes; so the
        // lower part is cut to size before the upper one is added.
        TBox& box = boxes[pick];
        std::sort(box.Colours.begin(), box.Colours.end(), [&](const TColourCount& a, const TColourCount& b) {
            const int ca = box.Channel(a.Colour, pickChannel), cb = box.Channel(b.Colour, pickChannel);
            // Colours equal in the chosen channel are ordered by their whole value, so the cut
            // doesn't depend on how the sort treats ties.
            return ca != cb ? ca < cb : a.Colour < b.Colour;
        });
        // Split at the median pixel, keeping at least one colour on each side.
        double total = 0;
        for (const auto& cc : box.Colours)
            total += cc.Count;
        double running = 0;
        std::size_t cut = 1;
        // Stopping one short of the end leaves a colour for the upper box. Counts 5, 1, 1, 1 cut
        // after the first colour; counts 1, 1, 1, 5 reach the end of the loop and cut after the
        // third.
        for (std::size_t i = 0; i + 1 < box.Colours.size(); ++i) {
            running += box.Colours[i].Count;
            cut = i + 1;
            if (running >= total / 2)
                break;
        }
        TBox upper{std::vector<TColourCount>(box.Colours.begin() + static_cast<std::ptrdiff_t>(cut), box.Colours.end())};
        box.Colours.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const auto& box : boxes)
        palette.push_back(box.Average());
    return palette;
}

// Squared distance with green weighted most and blue least. It is zero only for equal colours, and
// its maximum, 9 * 255 * 255 = 585225, fits an int.
int Distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

QImage TPaletteQuantizer::ToIndexed8(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    std::map<QRgb, std::uint32_t> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        // The top byte of an RGB32 pixel is forced to 0xff here and in the last loop, so that the
        // keys match each other and the values made by qRgb.
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }

    // Black is always index 0 and white index 1.
    std::vector<QRgb> palette{black, white};
    // Both fixed entries are counted in, so the table can't pass 256 even when the picture has
    // neither black nor white.
    if (counts.size() + 2 <= 256) {
        for (const auto& [colour, n] : counts)
            if (colour != black && colour != white)
                palette.push_back(colour);
    } else {
        std::vector<TColourCount> rest;
        for (const auto& [colour, n] : counts)
            if (colour != black && colour != white)
                rest.push_back({colour, n});
        // 254 is what the two fixed entries leave of the 256 an 8-bit index can reach.
        for (QRgb c : MedianCut(std::move(rest), 254))
            palette.push_back(c);
    }

    QImage out(rgb.size(), QImage::Format_Indexed8);
    QList<QRgb> table(palette.begin(), palette.end());
    out.setColorTable(table);
    std::map<QRgb, int> nearest;
    // The search runs once per distinct colour, not per pixel. It stops at an exact match, and on
    // equal distances the lower index wins.
    for (const auto& [colour, n] : counts) {
        int best = 0;
        int bestDistance = Distance(colour, palette[0]);
        for (int i = 1; i < static_cast<int>(palette.size()) && bestDistance > 0; ++i) {
            const int d = Distance(colour, palette[i]);
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        nearest[colour] = best;
    }
    // Rows of an 8-bit image are padded to a multiple of four bytes (98 pixels take 100), so each
    // row's start is asked for anew.
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            dst[x] = static_cast<uchar>(nearest[line[x] | 0xff000000u]);
    }
    return out;
}
