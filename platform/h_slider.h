#pragma once

#include "platform/control.h"

// A horizontal slider. The arrow keys and clicks on the track beside the
// thumb send WM_HSCROLL to the parent with the code (SB_LINELEFT 0,
// SB_LINERIGHT 1, SB_PAGELEFT 2, SB_PAGERIGHT 3), the position and the
// slider's handle: wParam = MAKEWPARAM(code, position), lParam = the HWND.
// When the parent handles WM_HSCROLL it moves the slider itself
// (SetPosition); when it does not, the slider takes the step on its own. The
// thumb is not dragged: it moves only by these steps and by SetPosition.
// Settings made before the window exists are kept and applied on Create.
class THSlider : public TControl {
public:
    THSlider(TWindow* parent, int id, int x, int y, int w, int h, TModule* module = nullptr);
    THSlider(TWindow* parent, int resourceId, TModule* module = nullptr);

    void SetRange(int minValue, int maxValue);
    // A tick mark every tickGap; with snap, positions go to the nearest tick.
    void SetRuler(int tickGap, bool snap = false);
    void SetLineMagnitude(int step) { LineStep = step; }
    void SetPageMagnitude(int step) { PageStep = step; }
    // Kept within the range (and snapped to a tick when snapping is on).
    void SetPosition(int position);
    int GetPosition() const { return Position; }

    // Acts as the player's step (code SB_LINELEFT .. SB_PAGERIGHT).
    void Step(UINT code);

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    int Clamp(int position) const;
    void Apply();

    int Min = 0;
    int Max = 100;
    int TickGap = 0;
    bool Snap = false;
    int LineStep = 1;
    int PageStep = 10;
    int Position = 0;
    friend class TSliderWidget;
};
