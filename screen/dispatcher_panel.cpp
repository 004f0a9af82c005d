// The panel half of the turn controller: the Start button, and per seat a gauge
// of its score and a bar of its state. Everything is drawn at once on the window
// and on BackBuffer, from which Paint restores the window.

#include <algorithm>
#include <iterator>

#include "board/game_area.h"
#include "platform/bitmap.h"
#include "platform/client_dc.h"
#include "platform/memory_dc.h"
#include "platform/sound.h"
#include "platform/system_metrics.h"
#include "rules/dispatcher.h"
#include "screen/action_bitmap.h"
#include "screen/start_button_shape.h"

namespace {
constexpr int PanelWidth = 120;
constexpr int PanelHeight = 640;
constexpr int TileHeight = 128;

// A gauge is a stack of 2-pixel strips of 120 points each, left to right.
constexpr int StripPoints = 120;
constexpr int StripCount = 12;   // the frame holds 24 pixels across
}  // namespace

void TDispatcher::SetupStartButton()
{
    delete StartButton;
    StartButton = new TActionBitmap(this);
    StartButton->SetOffset(18, 10);
    StartButton->SetBitmap("IDBMP_DISPATCH_PICTURES", BackBuffer);
    StartButton->AddEntries(1, {
        0, 128, 80, 168,              // mask
        0, 168, 80, 208,              // 1: the face
        17, 13, 17, 181, 64, 192,     // 2: the grey caption
        17, 13, 0, 208, 47, 219,      // 3: the orange caption
        -1, 0, 0, 0, 0, 0,
    });
    // The rectangles of the table, then the -1 that ends the list.
    int32_t hitAreas[std::size(StartHitAreas) * 4 + 4] = {};
    std::copy(&StartHitAreas[0][0], &StartHitAreas[0][0] + std::size(StartHitAreas) * 4, hitAreas);
    hitAreas[std::size(StartHitAreas) * 4] = -1;
    StartButton->AddEntries(2, hitAreas);
    StartButton->SetHoverPictures(3, 2);   // orange when the pointer enters, grey when it leaves
    StartButton->SetPressPictures(2, 3);   // grey while pressed, orange on release
}

void TDispatcher::Paint(TDC& dc, bool, const TRect& rect)
{
    if (BackBuffer && BackBuffer->IsValid())
        dc.BitBlt(rect, *BackBuffer, rect.TopLeft(), SRCCOPY);
}

void TDispatcher::DrawSprite(int x, int y, int width, int height, int maskX, int maskY, int pictureX, int pictureY)
{
    if (!Pictures || !Pictures->IsValid() || !BackBuffer || !BackBuffer->IsValid())
        return;
    // Put together on BackBuffer, which the window always mirrors, then copied to
    // the window whole: the pixels of masking the window itself, in one trip to
    // the screen and without a glimpse of the mask's black.
    TMemoryDC sheet;
    sheet.SelectObject(*Pictures);
    BackBuffer->BitBlt(x, y, width, height, sheet, maskX, maskY, SRCAND);
    if (pictureX != maskX || pictureY != maskY)
        BackBuffer->BitBlt(x, y, width, height, sheet, pictureX, pictureY, SRCPAINT);
    sheet.RestoreBitmap();
    TClientDC window(*this);
    window.BitBlt(x, y, width, height, *BackBuffer, x, y, SRCCOPY);
}

void TDispatcher::ResetPanel()
{
    const int rows = GameArea->Rows;
    SetWindowPos(nullptr, 2 * GetSystemMetrics(SM_CXFRAME) + 40 * GameArea->Columns - 2, 0, 124,
                 GetSystemMetrics(SM_CYFRAME) + 40 * rows + 2, SWP_NOZORDER | SWP_NOACTIVATE);

    Running = 0;
    SeatCount = GameArea->HumanPlayers + GameArea->ComputerPlayers;
    CurrentSeat = CCirc(1, 3);

    // A fresh copy of the panel, tiled with the background.
    if (BackBuffer) {
        BackBuffer->RestoreBitmap();
        TClientDC window(*this);
        delete BackBufferBitmap;
        BackBufferBitmap = new TBitmap(window, PanelWidth, PanelHeight);
        BackBuffer->SelectObject(*BackBufferBitmap);
        if (Pictures && Pictures->IsValid()) {
            TMemoryDC sheet;
            sheet.SelectObject(*Pictures);
            for (int y = 0; y < PanelHeight; y += TileHeight)
                BackBuffer->BitBlt(0, y, PanelWidth, TileHeight, sheet, 0, 0, SRCCOPY);
            sheet.RestoreBitmap();
        }
        window.BitBlt(0, 0, PanelWidth, PanelHeight, *BackBuffer, 0, 0, SRCCOPY);
    }

    if (StartButton)
        StartButton->DrawNormal();
    DrawSeatSlots();
    Running = 0;
}

void TDispatcher::DrawSeatSlots()
{
    const int rows = GameArea->Rows;
    for (int i = 0; i < 4; ++i) {
        DrawSprite(29 * i + 2, 40 * rows - 142, 28, 124, 120, 0, 120, 124);
        DrawSeatBar(i + 1, Dim);
        DrawBarFrame(i + 1, Normal);
    }
}

void TDispatcher::DrawAbsentSeats()
{
    for (int i = SeatCount; i < 4; ++i)
        DrawSeatBar(i + 1, Blocked);
}

void TDispatcher::DrawSeatBar(int seat, BarLook look)
{
    if (seat < 1 || seat > 4)
        return;
    const int i = seat - 1;
    const int x = 29 * i + 4;
    const int y = 40 * GameArea->Rows - 15;
    switch (look) {
    case Dim:
        DrawSprite(x, y, 24, 6, 92, 158, 92, 165 + 6 * i);
        break;
    case Lit:
        DrawSprite(x, y, 24, 6, 92, 158, 92, 189 + 6 * i);
        break;
    case Blocked:
        DrawSprite(x, y, 24, 6, 92, 213, 92, 219);
        break;
    case GaveUpLook:
        DrawSprite(x, y, 24, 6, 92, 213, 92, 225);
        break;
    }
}

void TDispatcher::DrawBarFrame(int seat, FrameLook look)
{
    if (seat < 1 || seat > 4)
        return;
    const int i = seat - 1;
    DrawSprite(29 * i + 2, 40 * GameArea->Rows - 17, 28, 10, 92, 128, 92, look == Hover ? 138 : 148);
}

void TDispatcher::DrawGaugeRun(int slot, int from, int count, GaugeInk ink)
{
    // Stack positions from .. from + count - 1, strip by strip. A pixel at height h
    // of strip k sits at x = 29 slot + 4 + 2 k, y = 40 R - 21 - h.
    const int rows = GameArea->Rows;
    const int frameX = 29 * slot + 2;
    const int frameY = 40 * rows - 142;
    const int bottom = 40 * rows - 20;
    while (count > 0) {
        const int k = from / StripPoints;
        const int h = from % StripPoints;
        if (k >= StripCount)
            return;   // past the frame; no score on the boards we have gets there
        const int run = std::min(count, StripPoints - h);
        const int x = 29 * slot + 4 + 2 * k;
        const int y = bottom - h - run;
        // The strip pictures run the full 120 rows, so a run takes the rows of its
        // own heights and a shaded strip keeps its shading as it grows.
        const int sheetY = 128 + StripPoints - h - run;
        switch (ink) {
        case SeatInk:
            DrawSprite(x, y, 2, run, 80, sheetY, 82 + 2 * slot, sheetY);
            break;
        case OwnerInk:
            DrawSprite(x, y, 2, run, 80, sheetY, 90, sheetY);
            break;
        case FrameInk:
            // The frame's own pixels at that place: the gauge empties again.
            DrawSprite(x, y, 2, run, 120 + (x - frameX), y - frameY, 120 + (x - frameX), 124 + (y - frameY));
            break;
        }
        from += run;
        count -= run;
    }
}

void TDispatcher::UpdateGauges()
{
    for (int i = 0; i < SeatCount && i < 4; ++i) {
        const int shown = GaugeLumos[i] + GaugeOwner[i];
        const int loss = GaugeLumos[i] - Lumos[i];
        if (loss > 0) {
            // Lumos lost come off the top of the stack, which is always seat colour.
            DrawGaugeRun(i, shown - loss, loss, FrameInk);
            GaugeLumos[i] -= loss;
            continue;
        }
        const int gainOwner = OwnerPoints[i] - GaugeOwner[i];
        if (gainOwner > 0) {
            // Owner points sit at the bottom of the stack, over the seat colour
            // there; that seat colour moves up, above the old top.
            DrawGaugeRun(i, GaugeOwner[i], gainOwner, OwnerInk);
            GaugeOwner[i] += gainOwner;
        }
        const int seatFrom = std::max(shown, GaugeOwner[i]);
        const int seatPixels = GaugeOwner[i] + Lumos[i] - seatFrom;
        if (seatPixels > 0)
            DrawGaugeRun(i, seatFrom, seatPixels, SeatInk);
        GaugeLumos[i] = Lumos[i];
    }
}

void TDispatcher::PlayPanelSound(const TResource& wave, bool wait)
{
    // The panel's sounds are part of the button's feel: they play whatever
    // "Play sounds" says.
    if (!wave)
        return;
    sndPlaySound(wave.Data, SND_MEMORY | (wait ? SND_SYNC : SND_ASYNC));
}

bool TDispatcher::OnSeatBar(const TPoint& point) const
{
    const int i = CurrentSeat.Value - 1;
    const int rows = GameArea->Rows;
    return point.x >= 29 * i + 4 && point.x < 29 * i + 28 && point.y >= 40 * rows - 15 && point.y < 40 * rows - 9;
}

void TDispatcher::EvMouseMove(unsigned, const TPoint& point)
{
    if (StartButton) {
        const int change = StartButton->TrackMouse(point);
        if (change == 1)
            PlayPanelSound(SoundStartMove, false);
        else if (change == -1)
            PlayPanelSound(SoundStartUnmove, false);
    }

    const int s = CurrentSeat.Value;
    if (s < 1 || s > 4)
        return;
    if (OnSeatBar(point) && Running == 1) {
        if (BarHover[s - 1] == 0) {
            BarHover[s - 1] = 1;
            DrawBarFrame(s, Hover);
            PlayPanelSound(SoundStartMove, false);
        }
    } else if (BarHover[s - 1] == 1) {
        BarHover[s - 1] = 0;
        DrawBarFrame(s, Normal);
        PlayPanelSound(SoundStartUnmove, false);
    }
}

void TDispatcher::EvLButtonDown(unsigned, const TPoint& point)
{
    if (StartButton && StartButton->PressAt(point)) {
        PlayPanelSound(SoundStartPush, true);
        StartButton->Release();
        PlayPanelSound(SoundStartUnpush, true);
        StartButton->ResetHover();
        NewGame();
        return;
    }
    // The click gives up for whichever seat is to move, a computer player's too.
    // A choice that seat has already posted is then dropped, since its turn has
    // ended (EvCellChosen).
    const int s = CurrentSeat.Value;
    if (s >= 1 && s <= 4 && OnSeatBar(point) && Running == 1) {
        DrawBarFrame(s, Normal);
        EvGiveUp(s);
        NextTurn();
    }
}
