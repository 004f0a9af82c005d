#include "platform/bitmap.h"

#include <QImage>

#include <map>
#include <mutex>
#include <string>

#include "platform/dc.h"
#include "platform/picture_decode.h"
#include "platform/pixel_ratio.h"
#include "platform/resources.h"


namespace {

// Every surface of the layer: RGB32 with the alpha byte at 0xff, so that AND
// and OR of two pixels is again an opaque pixel. Decoders nearly always give
// that already, so the pixels are looked at before any is written: writing
// to the decoder's shared image would copy it first.
QImage Opaque(const QImage& source)
{
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width(), height = image.height();
    auto opaqueRow = [&](int y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        return std::all_of(line, line + width, [](quint32 p) { return (p & 0xff000000u) == 0xff000000u; });
    };
    int y = 0;
    while (y < height && opaqueRow(y))
        ++y;
    for (; y < height; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] |= 0xff000000u;
    }
    return image;
}

QImage Decode(const void* data, std::size_t size)
{
    QImage image = DecodePicture(data, size);
    return image.isNull() ? QImage() : Opaque(image);
}

// A 100 x 50 bitmap at ratio 2 gets an image of 200 x 100 device pixels. A width or height of zero
// or less gives a null image.
QImage Black(int width, int height, int ratio)
{
    if (width <= 0 || height <= 0)
        return QImage();
    QImage image(width * ratio, height * ratio, QImage::Format_RGB32);
    image.fill(0xff000000u);
    image.setDevicePixelRatio(ratio);
    return image;
}

// The named picture at ratio 2 when there is one of exactly twice the size (a
// 2x picture that does not fit the 1x one would put every region elsewhere),
// else at ratio 1.
QImage DecodeResource(const char* name)
{
    const TResource res = FindResource(name);
    QImage image = res ? Decode(res.Data, res.Size) : QImage();
    if (image.isNull() || ScreenPixelRatio() != 2)
        return image;
    const TResource twin = FindTwiceResource(name);
    QImage twice = twin ? Decode(twin.Data, twin.Size) : QImage();
    if (twice.isNull() || twice.size() != image.size() * 2)
        return image;
    twice.setDevicePixelRatio(2);
    return twice;
}

// Bitmaps of one picture share its decoded pixels until one of them is drawn
// into (the image is copied then): the panel and its Start button each load
// the panel's sheet, which decoded twice cost a hundredth of the start-up.
// A picture is kept only while a bitmap holds it.
QImage LoadResource(const char* name)
{
    static std::mutex lock;
    static std::map<std::string, QImage, std::less<>> decoded;
    std::lock_guard guard(lock);
    std::erase_if(decoded, [](const auto& entry) { return entry.second.isDetached(); });
    // A picture at one ratio is not the picture at the other.
    const std::string key = std::string(name) + (ScreenPixelRatio() == 2 ? "@2x" : "");
    if (auto known = decoded.find(key); known != decoded.end())
        return known->second;
    QImage image = DecodeResource(name);
    if (!image.isNull())
        decoded.emplace(key, image);
    return image;
}

}  // namespace

TBitmap::TBitmap(int width, int height)
    : Pixels(std::make_unique<QImage>(Black(width, height, ScreenPixelRatio())))
{
}

TBitmap::TBitmap(const TDC& dc, int width, int height) : TBitmap(width, height) { (void)dc; }

TBitmap::TBitmap(TModule* module, const char* resName) : Pixels(std::make_unique<QImage>())
{
    (void)module;
    if (resName)
        *Pixels = LoadResource(resName);
}

TBitmap::TBitmap(const void* data, std::size_t size) : Pixels(std::make_unique<QImage>(Decode(data, size))) {}

// copy() duplicates the pixels, so drawing on one bitmap later does not show in the other.
TBitmap::TBitmap(const TBitmap& other) : Pixels(std::make_unique<QImage>(other.Pixels->copy())) {}

TBitmap& TBitmap::operator=(const TBitmap& other)
{
    if (this != &other)
        *Pixels = other.Pixels->copy();
    return *this;
}

TBitmap::~TBitmap() = default;

bool TBitmap::IsValid() const { return !Pixels->isNull(); }

int TBitmap::Width() const { return Pixels->width() / Ratio(); }

int TBitmap::Height() const { return Pixels->height() / Ratio(); }

int TBitmap::Ratio() const { return Pixels->devicePixelRatio() > 1.5 ? 2 : 1; }

COLORREF TBitmap::GetPixel(int x, int y) const
{
    const int r = Ratio();
    // At ratio 2 in a bitmap 100 wide, x = 99 reads device column 198, while x = 100 gives 200 and
    // is outside.
    if (x < 0 || y < 0 || !Pixels->valid(x * r, y * r))
        return CLR_INVALID;
    const QRgb p = Pixels->pixel(x * r, y * r);
    return RGB(static_cast<unsigned>(qRed(p)), static_cast<unsigned>(qGreen(p)), static_cast<unsigned>(qBlue(p)));
}

bool TBitmap::SetPixel(int x, int y, COLORREF color)
{
    const int r = Ratio();
    if (x < 0 || y < 0 || !Pixels->valid(x * r, y * r))
        return false;
    // qRgb sets the top byte to 0xff, which keeps the pixel opaque.
    const QRgb value = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
    // At ratio 2, writing (3, 4) fills device pixels (6, 8) to (7, 9).
    for (int dy = 0; dy < r; ++dy)
        for (int dx = 0; dx < r; ++dx)
            Pixels->setPixel(x * r + dx, y * r + dy, value);
    return true;
}

QImage& TBitmap::Image() { return *Pixels; }

const QImage& TBitmap::Image() const { return *Pixels; }
