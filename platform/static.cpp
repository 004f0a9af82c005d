#include "platform/static.h"

#include <QPainter>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <memory>

#include "platform/bitmap.h"
#include "platform/edge_painter.h"
#include "platform/window_impl.h"

namespace {

// Static controls are drawn here, as the old ones were: text clipped to the
// control, word-wrapped, top-aligned; edges inside the control's rectangle.
class TStaticWidget : public QWidget {
public:
    TStaticWidget(QWidget* parent, TStatic& owner) : QWidget(parent), Owner(owner)
    {
        // Clicks on a static reach the window under it (the dialog).
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        const DWORD style = owner.Attr.Style;
        if ((style & SS_TYPEMASK) == SS_BITMAP) {
            Picture = std::make_unique<TBitmap>(owner.GetModule(), owner.GetWindowTextString().c_str());
            if (!Picture->IsValid())
                Picture.reset();
        }
    }

    int EdgeWidth() const
    {
        const DWORD style = Owner.Attr.Style;
        return ((style & WS_BORDER) ? 1 : 0) + ((style & SS_SUNKEN) ? 1 : 0);
    }

    std::unique_ptr<TBitmap> Picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const DWORD style = Owner.Attr.Style;
        const DWORD type = style & SS_TYPEMASK;
        QRect r = rect();
        if (type == SS_ETCHEDHORZ) {
            edges::EtchedHorizontal(p, r);
            return;
        }
        if (type == SS_ETCHEDVERT) {
            edges::EtchedVertical(p, r);
            return;
        }
        if (type == SS_ETCHEDFRAME) {
            edges::EtchedFrame(p, r);
            return;
        }
        if (style & WS_BORDER) {
            edges::Box(p, r);
            r.adjust(1, 1, -1, -1);
        }
        if (style & SS_SUNKEN) {
            edges::Sunken(p, r);
            r.adjust(1, 1, -1, -1);
        }
        p.setClipRect(r);
        if (type == SS_BITMAP) {
            if (!Picture)
                return;
            const QImage& image = Picture->Image();
            if (style & SS_CENTERIMAGE) {
                // What the picture does not cover takes its top-left colour.
                p.fillRect(r, QColor::fromRgb(image.pixel(0, 0)));
                // Logical size: a 2x picture covers as much of the dialog as a 1x one.
                p.drawImage(QPoint(r.left() + (r.width() - Picture->Width()) / 2,
                                   r.top() + (r.height() - Picture->Height()) / 2),
                            image);
            } else {
                p.drawImage(r.topLeft(), image);
            }
            return;
        }
        int flags = Qt::TextWordWrap;
        if (type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE)
            flags = 0;
        flags |= type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
        // A single line stands in the middle with SS_CENTERIMAGE, at the top otherwise.
        flags |= (style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop;
        flags |= (style & SS_NOPREFIX) ? 0 : Qt::TextShowMnemonic;
        p.setPen(palette().color(QPalette::WindowText));
        const QString text = QString::fromUtf8(Owner.GetWindowTextString());
        const QStringList rows = text.split(QLatin1Char('\n'));
        if (rows.size() < 2) {
            p.drawText(r, flags, text);
            return;
        }
        // Each line of the text is a row of its own (a table's column is a
        // static with one record a line), and a row's ink stays in its row: a
        // stack of combining marks in a name cannot draw over the next one.
        // Each row is drawn alone where the whole text would put it (the
        // height of the rows above it), so the rows sit where they always did.
        const int topAligned = (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
        const int blockTop = p.boundingRect(r, flags, text).top();
        int bandTop = r.top();
        int rowTop = blockTop;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // An empty first row is measured as a blank: no text measures no line.
            const QString above = rows.mid(0, i + 1).join(QLatin1Char('\n'));
            const int nextRowTop =
                blockTop + p.boundingRect(r, topAligned, above.isEmpty() ? QStringLiteral(" ") : above).height();
            const int bandBottom = i + 1 == rows.size() ? r.bottom() + 1 : nextRowTop;
            p.setClipRect(QRect(r.left(), bandTop, r.width(), bandBottom - bandTop).intersected(r));
            p.drawText(QRect(r.left(), rowTop, r.width(), std::max(r.bottom() + 1, bandBottom) - rowTop), topAligned,
                       rows[i]);
            bandTop = bandBottom;
            rowTop = nextRowTop;
        }
    }

private:
    TStatic& Owner;
};

}  // namespace

TStatic::TStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h, UINT textLimit,
                 TModule* module)
    : TControl(parent, id, title, x, y, w, h, module)
{
    (void)textLimit;
    Attr.Style |= SS_LEFT;
}

TStatic::TStatic(TWindow* parent, int resourceId, UINT textLimit, TModule* module)
    : TControl(parent, resourceId, module)
{
    (void)textLimit;
}

QWidget* TStatic::CreateWidget(QWidget* parentWidget)
{
    auto* w = new TStaticWidget(parentWidget, *this);
    // An etched line is two pixels, dark over light, whatever one dialog unit comes to.
    const DWORD type = Attr.Style & SS_TYPEMASK;
    if (type == SS_ETCHEDHORZ && Attr.H < 2)
        Attr.H = 2;
    if (type == SS_ETCHEDVERT && Attr.W < 2)
        Attr.W = 2;
    // A picture without SS_CENTERIMAGE makes the control the picture's size.
    if (w->Picture && !(Attr.Style & SS_CENTERIMAGE)) {
        Attr.W = w->Picture->Width() + 2 * w->EdgeWidth();
        Attr.H = w->Picture->Height() + 2 * w->EdgeWidth();
    }
    return w;
}

LRESULT TStatic::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SETTEXT:
        if (QWidget* w = GetWidget())
            w->update();
        return 1;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    default:
        return TControl::DefWindowProc(msg, wParam, lParam);
    }
}
