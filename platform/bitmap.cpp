#include "platform/bitmap.h"

#include <QImage>

#include "platform/dc.h"
#include "platform/resources.h"

namespace {

// Every surface of the layer: RGB32 with the alpha byte at 0xff, so that AND
// and OR of two pixels is again an opaque pixel.
QImage Opaque(const QImage& source)
{
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] |= 0xff000000u;
    }
    return image;
}

QImage Decode(const void* data, std::size_t size)
{
    QImage image;
    if (data && size > 0)
        image.loadFromData(static_cast<const uchar*>(data), static_cast<int>(size));
    return image.isNull() ? QImage() : Opaque(image);
}

QImage Black(int width, int height)
{
    if (width <= 0 || height <= 0)
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(0xff000000u);
    return image;
}

}  // namespace

TBitmap::TBitmap(int width, int height) : Pixels(std::make_unique<QImage>(Black(width, height))) {}

TBitmap::TBitmap(const TDC& dc, int width, int height) : TBitmap(width, height) { (void)dc; }

TBitmap::TBitmap(TModule* module, const char* resName) : Pixels(std::make_unique<QImage>())
{
    (void)module;
    const TResource res = resName ? FindResource(resName) : TResource{};
    if (res)
        *Pixels = Decode(res.Data, res.Size);
}

TBitmap::TBitmap(const void* data, std::size_t size) : Pixels(std::make_unique<QImage>(Decode(data, size))) {}

TBitmap::TBitmap(const TBitmap& other) : Pixels(std::make_unique<QImage>(other.Pixels->copy())) {}

TBitmap& TBitmap::operator=(const TBitmap& other)
{
    if (this != &other)
        *Pixels = other.Pixels->copy();
    return *this;
}

TBitmap::~TBitmap() = default;

bool TBitmap::IsValid() const { return !Pixels->isNull(); }

int TBitmap::Width() const { return Pixels->width(); }

int TBitmap::Height() const { return Pixels->height(); }

COLORREF TBitmap::GetPixel(int x, int y) const
{
    if (!Pixels->valid(x, y))
        return CLR_INVALID;
    const QRgb p = Pixels->pixel(x, y);
    return RGB(static_cast<unsigned>(qRed(p)), static_cast<unsigned>(qGreen(p)), static_cast<unsigned>(qBlue(p)));
}

bool TBitmap::SetPixel(int x, int y, COLORREF color)
{
    if (!Pixels->valid(x, y))
        return false;
    Pixels->setPixel(x, y, qRgb(GetRValue(color), GetGValue(color), GetBValue(color)));
    return true;
}

QImage& TBitmap::Image() { return *Pixels; }

const QImage& TBitmap::Image() const { return *Pixels; }
