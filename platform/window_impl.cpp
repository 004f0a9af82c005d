#include "platform/window_impl.h"

#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <unordered_map>

#include "platform/dc.h"
#include "platform/edge_painter.h"
#include "platform/pause_hook.h"
#include "platform/pixel_ratio.h"
#include "platform/screen_flush.h"
#include "platform/system_metrics.h"

bool TWindowImpl::Flushing = false;

namespace {

std::unordered_map<std::uintptr_t, TWindow*>& Live()
{
    static std::unordered_map<std::uintptr_t, TWindow*> live;
    return live;
}

// Handles look like the old ones and are never reused.
std::uintptr_t NextHandle = 0x10010;

const char* const HandleProperty = "quorvane_hwnd";

// A DC on the kept image for Paint: the paint event puts it on screen after.
class TPaintDC : public TDC {
public:
    explicit TPaintDC(TBitmap* surface) : Target(surface) {}

protected:
    TBitmap* Surface() const override { return Target; }

private:
    TBitmap* Target;
};

QColor Background() { return QColor(240, 240, 240); }

}  // namespace

TWindowImpl::TWindowImpl(TWindow* owner, TModule* module) : Owner(owner), Module(module) {}

TWindow* TWindowImpl::Find(std::uintptr_t handle)
{
    if (handle == 0)
        return nullptr;
    const auto it = Live().find(handle);
    return it == Live().end() ? nullptr : it->second;
}

TWindow* TWindowImpl::FromWidget(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property(HandleProperty);
        if (v.isValid())
            return Find(static_cast<std::uintptr_t>(v.toULongLong()));
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void TWindowImpl::AllocateHandle()
{
    PauseHook = &ShowWhatIsDrawn;
    Handle = NextHandle++;
    Live()[Handle] = Owner;
}

void TWindowImpl::Attach(QWidget* widget)
{
    Widget = widget;
    widget->setProperty(HandleProperty, QVariant::fromValue<qulonglong>(Handle));
}

void TWindowImpl::Unregister()
{
    Live().erase(Handle);
    Handle = 0;
}

void TWindowImpl::Adopt(TWindow& parent, TWindow& child)
{
    if (child.Parent == &parent)
        return;
    if (child.Parent) {
        auto& siblings = child.Parent->Impl->Children;
        std::erase(siblings, &child);
    }
    child.Parent = &parent;
    parent.Impl->Children.push_back(&child);
}

bool TWindowImpl::IsTopLevel() const { return !Owner->Parent || !(Owner->Attr.Style & WS_CHILD); }

int TWindowImpl::BorderWidth() const
{
    const DWORD style = Owner->Attr.Style;
    // A top-level window with a caption is framed by the window manager.
    if (IsControl || (IsTopLevel() && (IsFrame || (style & WS_CAPTION) == WS_CAPTION)))
        return 0;
    if (style & WS_THICKFRAME)
        return 4;
    // A dialog's modal frame is its template's DS_MODALFRAME.
    if ((style & WS_DLGFRAME) || (IsTopLevel() && (style & DS_MODALFRAME)))
        return 3;
    if (style & WS_BORDER)
        return 1;
    return 0;
}

QRect TWindowImpl::ClientArea() const
{
    const int b = BorderWidth();
    QRect r = Widget ? Widget->rect() : QRect(0, 0, Owner->Attr.W, Owner->Attr.H);
    r.adjust(b, b + MenuHeight, -b, -b);
    if (r.width() < 0)
        r.setWidth(0);
    if (r.height() < 0)
        r.setHeight(0);
    return r;
}

void TWindowImpl::ApplyGeometry()
{
    if (!Widget)
        return;
    const TWindow::TAttr& a = Owner->Attr;
    if (IsTopLevel()) {
        if (IsFrame) {
            // The outer size of a frame that cannot be resized: the window
            // manager adds the caption and the border around what we show.
            const int fx = GetSystemMetrics(SM_CXFIXEDFRAME);
            const int fy = GetSystemMetrics(SM_CYFIXEDFRAME);
            const int w = std::max(1, a.W - 2 * fx);
            const int h = std::max(1, a.H - 2 * fy - GetSystemMetrics(SM_CYCAPTION));
            Widget->setFixedSize(w, h);
        } else {
            Widget->setFixedSize(std::max(1, a.W), std::max(1, a.H));
        }
        Widget->move(a.X, a.Y);
    } else {
        const QPoint origin = Owner->Parent ? TWindowImpl::Of(*Owner->Parent).ClientArea().topLeft() : QPoint();
        Widget->setGeometry(origin.x() + a.X, origin.y() + a.Y, std::max(0, a.W), std::max(0, a.H));
    }
    MakeSurface();
    if (AfterGeometry)
        AfterGeometry();
}

void TWindowImpl::MakeSurface()
{
    if (IsControl || !Widget)
        return;
    const QRect client = ClientArea();
    const int w = std::max(1, client.width());
    const int h = std::max(1, client.height());
    // Held at the screen's ratio, like every bitmap: at 2x the window's image has
    // the device pixels the screen shows, so copies into it stay exact.
    if (KeptImage && KeptImage->Width() == w && KeptImage->Height() == h && KeptImage->Ratio() == ScreenPixelRatio())
        return;
    auto image = std::make_unique<TBitmap>(w, h);
    image->Image().fill(Background());
    if (KeptImage) {
        QPainter p(&image->Image());
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, KeptImage->Image());
    }
    KeptImage = std::move(image);
}

void TWindowImpl::MarkChanged(const TRect& clientRect)
{
    // What Paint draws goes on screen with the paint event itself, and a
    // hidden window is painted whole when it shows.
    if (InPaint || !Widget || !Widget->isVisible())
        return;
    const QRect client = ClientArea();
    const QRect r = QRect(clientRect.left, clientRect.top, clientRect.Width(), clientRect.Height())
                        .translated(client.topLeft())
                        .intersected(client);
    if (r.isEmpty())
        return;
    if (Drawn.empty())
        NoteDrawing(Handle);
    Drawn.push_back(r);
}

QRegion TWindowImpl::TakeDrawn()
{
    // A frame redraws the same cells again and again: each rectangle is
    // merged once.
    const auto corners = [](const QRect& r) { return std::tuple(r.x(), r.y(), r.width(), r.height()); };
    std::sort(Drawn.begin(), Drawn.end(), [&](const QRect& a, const QRect& b) { return corners(a) < corners(b); });
    Drawn.erase(std::unique(Drawn.begin(), Drawn.end()), Drawn.end());
    std::vector<QRegion> level(Drawn.begin(), Drawn.end());
    Drawn.clear();
    if (level.empty())
        return QRegion();
    while (level.size() > 1) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < level.size(); i += 2)
            level[n++] = i + 1 < level.size() ? level[i] | level[i + 1] : std::move(level[i]);
        level.resize(n);
    }
    return std::move(level.front());
}

void TWindowImpl::PaintWidget(QWidget* widget, const QRegion& updateRegion)
{
    QPainter p(widget);
    const QRect client = ClientArea();
    if (KeptImage) {
        const QRect need = updateRegion.boundingRect().intersected(client);
        // The part the kept image does not hold yet: all of it at the first
        // paint, none during a flush of what was drawn, else what the system
        // or an Invalidate asked for.
        const QRegion stale =
            NeverPainted ? QRegion(client) : Flushing ? QRegion() : (updateRegion & client) - BeingFlushed;
        if (!need.isEmpty()) {
            if (!stale.isEmpty()) {
                const QRect local = stale.boundingRect().translated(-client.topLeft());
                // The kept image starts in the background colour, so a first
                // paint need not erase what was drawn before it.
                const bool erase = EraseNext || NeverPainted;
                if (EraseNext) {
                    QPainter e(&KeptImage->Image());
                    e.fillRect(local, Background());
                }
                NeverPainted = false;
                EraseNext = false;
                InPaint = true;
                TPaintDC dc(KeptImage.get());
                const std::uintptr_t handle = Handle;
                Owner->Paint(dc, erase, TRect(local.left(), local.top(), local.right() + 1, local.bottom() + 1));
                // Paint may have destroyed the window.
                if (!Find(handle))
                    return;
                InPaint = false;
            }
            // The image's device pixels go to the screen one for one when the
            // ratios agree; at 1.25 or 1.5 (a 1x image) or 1.75 (a 2x one) the
            // toolkit scales them. Not smoothly: a flush repaints a small
            // rectangle, and smoothing samples only inside it, which would leave
            // seams where rectangles meet.
            const int ratio = KeptImage->Ratio();
            // Rectangle by rectangle, in bands of a few cells: the toolkit
            // hands a copy of more than about a hundred rows to a pool of
            // threads, whose wake-ups cost more than the copy of a move.
            constexpr int Band = 80;
            for (const QRect& part : updateRegion & need)
                for (int top = part.top(); top <= part.bottom(); top += Band) {
                    const QRect band(part.left(), top, part.width(), std::min(Band, part.bottom() + 1 - top));
                    const QRect local = band.translated(-client.topLeft());
                    p.drawImage(QRectF(band), KeptImage->Image(),
                                QRectF(local.x() * ratio, local.y() * ratio, local.width() * ratio,
                                       local.height() * ratio));
                }
        }
    }
    const int b = BorderWidth();
    const QRect all = widget->rect();
    if (b == 1) {
        edges::Box(p, all);
    } else if (b == 3) {
        edges::Raised(p, all, 3);
    } else if (b == 4) {
        if (Owner->Attr.Style & WS_BORDER) {
            edges::Box(p, all);
            edges::Raised(p, all.adjusted(1, 1, -1, -1), 3);
        } else {
            edges::Raised(p, all, 4);
        }
    }
    if (MenuHeight > 0 && !KeptImage)
        p.fillRect(QRect(0, 0, all.width(), MenuHeight), Background());
}

void TWindowImpl::MouseMessage(UINT msg, const QPoint& widgetPoint, Qt::MouseButtons buttons,
                               Qt::KeyboardModifiers mods)
{
    const QRect client = ClientArea();
    // Moves over the border are not the client's, unless a button is held.
    if (msg == WM_MOUSEMOVE && !client.contains(widgetPoint) && buttons == Qt::NoButton)
        return;
    const QPoint p = widgetPoint - client.topLeft();
    UINT flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (mods & Qt::ControlModifier)
        flags |= MK_CONTROL;
    Owner->SendMessage(msg, flags, MAKELPARAM(static_cast<unsigned>(p.x()), static_cast<unsigned>(p.y())));
}

void TWindowImpl::ApplyPendingFocus()
{
    if (!PendingFocus)
        return;
    TWindow* target = Find(PendingFocus);
    PendingFocus = 0;
    if (target && target->GetWidget() && Widget && Widget->isVisible())
        target->GetWidget()->setFocus(Qt::OtherFocusReason);
}
