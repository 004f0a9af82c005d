/*
 * Draws a horizontal slider and turns keys and clicks into steps. TSliderWidget paints and takes
 * the mouse, while THSlider holds the range, ruler and position and gets the keys through
 * DefWindowProc. Both kinds of input end in Step, which moves the slider or leaves that to the
 * parent, then sends WM_HSCROLL. Position changes pass through Clamp, and Apply asks for a repaint
 * that reads the fields afresh.
 */
#include "platform/h_slider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "platform/edge_painter.h"
#include "platform/window_impl.h"

// The slider is drawn here: a groove, tick marks below it and a thumb. A
// click beside the thumb is a page step; the thumb is not dragged.
class TSliderWidget : public QWidget {
public:
    TSliderWidget(QWidget* parent, HWND handle) : QWidget(parent), Handle(handle) {}

protected:
    // Looked up at each use rather than kept as a pointer; null when the handle no longer leads to
    // a slider, so callers test it.
    THSlider* Slider() const { return dynamic_cast<THSlider*>(TWindow::FromHandle(Handle)); }

    // Must agree with what paintEvent takes off for the same styles: 1 for the border and 2 for
    // the thick frame, 3 with both.
    int Frame() const
    {
        const THSlider* s = Slider();
        if (!s)
            return 0;
        return ((s->Attr.Style & WS_BORDER) ? 1 : 0) + ((s->Attr.Style & WS_THICKFRAME) ? 2 : 0);
    }

    // The track the thumb's centre runs along, in widget coordinates.
    void Track(int& left, int& right) const
    {
        // With a width of 200 and a frame of 3, the centre runs from 3 + 5 + 2 = 10 to 200 - 3 - 5
        // - 3 = 189.
        const int f = Frame();
        left = f + ThumbWidth / 2 + 2;
        right = width() - f - ThumbWidth / 2 - 3;
    }

    int ThumbCentre() const
    {
        const THSlider* s = Slider();
        int left = 0, right = 0;
        Track(left, right);
        // An empty or reversed range would divide by zero or less below; the thumb then rests at
        // the left end.
        if (!s || s->Max <= s->Min)
            return left;
        // Multiplied before dividing, since the integer fraction alone would be 0 until Max. On a
        // track from 10 to 189, position 50 of 0 to 100 gives 10 + 179 * 50 / 100 = 99.
        return left + (right - left) * (s->Position - s->Min) / (s->Max - s->Min);
    }

    void paintEvent(QPaintEvent*) override
    {
        const THSlider* s = Slider();
        if (!s)
            return;
        QPainter p(this);
        QRect r = rect();
        if (s->Attr.Style & WS_BORDER) {
            edges::Box(p, r);
            r.adjust(1, 1, -1, -1);
        }
        if (s->Attr.Style & WS_THICKFRAME) {
            edges::Raised(p, r, 2);
            r.adjust(2, 2, -2, -2);
        }
        // Keeps groove, ticks and thumb off the frame just drawn.
        p.setClipRect(r);
        int left = 0, right = 0;
        Track(left, right);
        const int grooveY = r.top() + std::max(1, (r.height() - 4) / 2) - 1;
        edges::Sunken(p, QRect(left - 2, grooveY, right - left + 5, 4));
        // A gap of 0 would never end the loop, and an empty range would divide by zero. The tick
        // formula matches ThumbCentre, so the thumb centres on its tick.
        if (s->TickGap > 0 && s->Max > s->Min) {
            p.setPen(QColor(0, 0, 0));
            for (int v = s->Min; v <= s->Max; v += s->TickGap) {
                const int x = left + (right - left) * (v - s->Min) / (s->Max - s->Min);
                p.drawLine(x, r.bottom() - 1, x, r.bottom());
            }
        }
        const int c = ThumbCentre();
        // Two pixels short of the inner height, which leaves the bottom two rows for the ticks.
        const QRect thumb(c - ThumbWidth / 2, r.top(), ThumbWidth, std::max(3, r.height() - 2));
        p.fillRect(thumb, QColor(240, 240, 240));
        edges::Raised(p, thumb, 2);
        if (hasFocus()) {
            QPen pen(QColor(0, 0, 0));
            pen.setStyle(Qt::DotLine);
            p.setPen(pen);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        if (focusPolicy() != Qt::NoFocus)
            setFocus(Qt::MouseFocusReason);
        const int x = event->position().toPoint().x();
        const int c = ThumbCentre();
        if (THSlider* s = Slider()) {
            // With the centre at 99, a click from 94 to 104 does nothing; further out it is a page
            // step.
            if (x < c - ThumbWidth / 2)
                s->Step(SB_PAGELEFT);
            else if (x > c + ThumbWidth / 2)
                s->Step(SB_PAGERIGHT);
        }
    }

private:
    static constexpr int ThumbWidth = 10;
    HWND Handle;
};

THSlider::THSlider(TWindow* parent, int id, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, nullptr, x, y, w, h, module)
{
}

THSlider::THSlider(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module) {}

QWidget* THSlider::CreateWidget(QWidget* parentWidget)
{
    auto* w = new TSliderWidget(parentWidget, GetHandle());
    // Without WS_TABSTOP the Tab key passes the slider by, but a click still gives it the focus.
    w->setFocusPolicy((Attr.Style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    return w;
}

int THSlider::Clamp(int position) const
{
    // std::clamp needs ordered bounds, so a Max below Min is raised to Min and the result is Min.
    int p = std::clamp(position, Min, std::max(Min, Max));
    if (Snap && TickGap > 0) {
        // Half a gap is added to round to the nearest tick, counted from Min. With 0 to 100 and a
        // gap of 40, 50 gives k = 1 and 40, while 100 gives k = 3 and 120, which is cut back to
        // 100.
        const int k = (p - Min + TickGap / 2) / TickGap;
        p = std::min(Min + k * TickGap, std::max(Min, Max));
    }
    return p;
}

void THSlider::Apply()
{
    // Before the widget exists the fields alone keep the settings, and the first paint reads them.
    if (QWidget* w = GetWidget())
        w->update();
}

void THSlider::SetRange(int minValue, int maxValue)
{
    Min = minValue;
    Max = maxValue;
    // A narrower range can move the slider: 80 becomes 40 when Max drops to 40. The parent is not
    // told.
    Position = Clamp(Position);
    Apply();
}

void THSlider::SetRuler(int tickGap, bool snap)
{
    TickGap = tickGap;
    Snap = snap;
    Position = Clamp(Position);
    Apply();
}

void THSlider::SetPosition(int position)
{
    Position = Clamp(position);
    Apply();
}

void THSlider::Step(UINT code)
{
    // May pass the ends of the range; SetPosition brings it back, as 95 + 10 to 100.
    int target = Position;
    switch (code) {
    case SB_LINELEFT: target -= LineStep; break;
    case SB_LINERIGHT: target += LineStep; break;
    case SB_PAGELEFT: target -= PageStep; break;
    case SB_PAGERIGHT: target += PageStep; break;
    case SB_LEFT: target = Min; break;
    case SB_RIGHT: target = Max; break;
    default: return;
    }
    // Taken before the sends, because a handler in the parent may destroy this slider.
    const HWND handle = GetHandle();
    TWindow* parent = GetParent();
    // A parent that handles the scroll moves the slider itself; taking the
    // step here too would move it twice.
    if (!parent || !parent->Handles(WM_HSCROLL))
        SetPosition(target);
    if (parent) {
        parent->SendMessage(WM_HSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(handle));
        // Only the pointer is compared, no member is read; the end of the scroll is not reported
        // for a slider that is gone.
        if (TWindow::FromHandle(handle) == this)
            parent->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(handle));
    }
}

LRESULT THSlider::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_KEYDOWN:
        // Up acts as Left and Down as Right; other keys are dropped here.
        switch (static_cast<int>(wParam)) {
        case VK_LEFT: case VK_UP: Step(SB_LINELEFT); break;
        case VK_RIGHT: case VK_DOWN: Step(SB_LINERIGHT); break;
        case VK_PRIOR: Step(SB_PAGELEFT); break;
        case VK_NEXT: Step(SB_PAGERIGHT); break;
        case VK_HOME: Step(SB_LEFT); break;
        case VK_END: Step(SB_RIGHT); break;
        default: break;
        }
        return 0;
    default:
        return TControl::DefWindowProc(msg, wParam, lParam);
    }
}
