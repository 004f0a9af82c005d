// The panel half of the turn controller: the Start button, and per seat a gauge
// of its score and a bar of its state. Everything is drawn at once on the window
// and on BackBuffer, from which Paint restores the window.

#include <algorithm>
#include <iterator>

#include "board/board_sizes.h"
#include "board/game_area.h"
#include "board/game_messages.h"
#include "platform/bitmap.h"
#include "platform/client_dc.h"
#include "platform/memory_dc.h"
#include "platform/rect.h"
#include "platform/sound.h"
#include "platform/system_metrics.h"
#include "rules/dispatcher.h"
#include "screen/action_bitmap.h"
#include "screen/dispatch_sheet_regions.h"
#include "screen/game_area_sheet_regions.h"
#include "screen/masked_sprite.h"
#include "screen/start_button_shape.h"
#include "screen/work_zone.h"

namespace {
using namespace DispatchSheet;
using GameAreaSheet::CellSize;

// As tall as the largest board, in whole background tiles.
constexpr int PanelHeight = (MaxRows * CellSize + TileHeight - 1) / TileHeight * TileHeight;

// Each seat has a column of the panel, left to right, standing on the board's
// bottom edge: the gauge frame, and under it the seat's bar in its frame. The
// gauge's well and the bar sit two pixels inside their frames.
constexpr int ColumnPitch = GaugeFrameWidth + 1;
constexpr int ColumnLeft(int slot) { return ColumnPitch * slot + 2; }
constexpr int FrameInset = 2;
constexpr int BarFrameRise = 17;   // the bar frame's top above the board's bottom
int BarFrameTop(int rows) { return CellSize * rows - BarFrameRise; }
int GaugeFrameTop(int rows) { return BarFrameTop(rows) - 1 - GaugeFrameHeight; }
int BarTop(int rows) { return BarFrameTop(rows) + FrameInset; }
int BarLeft(int slot) { return ColumnLeft(slot) + FrameInset; }

// A gauge is a stack of strips of StripPoints points each, left to right, as
// many as the well holds across.
constexpr int StripCount = (GaugeFrameWidth - 2 * FrameInset) / StripWidth;

// Where the Start button stands on the panel.
constexpr int StartButtonX = 18, StartButtonY = 10;
}  // namespace

TDispatcher::TDispatcher(TWorkZone* parent, TGameArea* area)
    : TWindow(parent, nullptr), WorkZone(parent), GameArea(area), Pictures(nullptr), BackBuffer(nullptr),
      StartTime(0), EndTime(0), Elapsed(0), Running(0), Level(2), BarHover{}, GaugeLumos{}, GaugeOwner{},
      StartButton(nullptr),
      BackBufferBitmap(nullptr), AcceptedGeneration(0), Turn(0), Gate(nullptr)
{
    Responds(Responses);
    Attr.Style |= WS_DLGFRAME;
    Pictures = new TBitmap(GetModule(), "IDBMP_DISPATCH_PICTURES");
    GameArea->Dispatcher = this;
    // Choices still queued for a board that is rebuilt must not reach the new
    // one; see EvBoardRebuilt. Before this window exists nothing can be queued.
    GameArea->OnRebuilt = [this](uint32_t generation) {
        if (IsWindow())
            PostMessage(UM_BOARDREBUILT, generation, 0);
    };
    SoundStartMove = FindResource("IDWAV_STARTMOVE");
    SoundStartUnmove = FindResource("IDWAV_STARTUNMOVE");
    SoundStartPush = FindResource("IDWAV_STARTPUSH");
    SoundStartUnpush = FindResource("IDWAV_STARTUNPUSH");
    SoundWinner = FindResource("IDWAV_WINNER");
    SoundGiveUp = FindResource("IDWAV_GIVEUP");
}

TDispatcher::~TDispatcher()
{
    Players.Clear();
    delete StartButton;
    delete BackBuffer;
    delete BackBufferBitmap;
    delete Pictures;
}

void TDispatcher::SetupStartButton()
{
    delete StartButton;
    StartButton = new TActionBitmap(this);
    StartButton->SetOffset(StartButtonX, StartButtonY);
    StartButton->SetBitmap("IDBMP_DISPATCH_PICTURES", BackBuffer);
    StartButton->AddEntries(1, {
        0, ButtonMaskY, ButtonWidth, ButtonMaskY + ButtonHeight,   // mask
        0, ButtonFaceY, ButtonWidth, ButtonFaceY + ButtonHeight,   // 1: the face
        CaptionX, CaptionY, CaptionX, ButtonFaceY + CaptionY,      // 2: the grey caption
        CaptionX + CaptionWidth, ButtonFaceY + CaptionY + CaptionHeight,
        CaptionX, CaptionY, 0, OrangeCaptionY,                     // 3: the orange caption
        CaptionWidth, OrangeCaptionY + CaptionHeight,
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
    TMemoryDC sheet;
    sheet.SelectObject(*Pictures);
    TClientDC window(*this);
    DrawMaskedSprite(window, *BackBuffer, sheet, x, y, width, height, maskX, maskY, pictureX, pictureY);
    sheet.RestoreBitmap();
}

void TDispatcher::ResetPanel()
{
    const int rows = GameArea->Rows;
    SetWindowPos(nullptr, 2 * GetSystemMetrics(SM_CXFRAME) + CellSize * GameArea->Columns - 2, 0, PanelWidth + 4,
                 GetSystemMetrics(SM_CYFRAME) + CellSize * rows + 2, SWP_NOZORDER | SWP_NOACTIVATE);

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
                BackBuffer->BitBlt(0, y, TileWidth, TileHeight, sheet, 0, 0, SRCCOPY);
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
        DrawSprite(ColumnLeft(i), GaugeFrameTop(rows), GaugeFrameWidth, GaugeFrameHeight, GaugeFrameX, GaugeFrameMaskY,
                   GaugeFrameX, GaugeFramePictureY);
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
    const int x = BarLeft(i);
    const int y = BarTop(GameArea->Rows);
    switch (look) {
    case Dim:
        DrawSprite(x, y, BarWidth, BarHeight, BarsX, BarMaskY, BarsX, DimBarY(i));
        break;
    case Lit:
        DrawSprite(x, y, BarWidth, BarHeight, BarsX, BarMaskY, BarsX, LitBarY(i));
        break;
    case Blocked:
        DrawSprite(x, y, BarWidth, BarHeight, BarsX, CheckMaskY, BarsX, BlockedCheckY);
        break;
    case GaveUpLook:
        DrawSprite(x, y, BarWidth, BarHeight, BarsX, CheckMaskY, BarsX, GaveUpCheckY);
        break;
    case Waiting:
        DrawSprite(x, y, BarWidth, BarHeight, BarsX, BarMaskY, BarsX, DimBarY(i));
        DrawSprite(x, y, BarWidth, BarHeight, BarsX, StripeMaskY, BarsX, WaitingStripeY);
        break;
    }
}

void TDispatcher::DrawBarFrame(int seat, FrameLook look)
{
    if (seat < 1 || seat > 4)
        return;
    const int i = seat - 1;
    DrawSprite(ColumnLeft(i), BarFrameTop(GameArea->Rows), BarFrameWidth, BarFrameHeight, BarsX, BarFrameMaskY, BarsX,
               look == Hover ? BarFrameHoverY : BarFrameNormalY);
}

void TDispatcher::DrawGaugeRun(int slot, int from, int count, GaugeInk ink)
{
    // Stack positions from .. from + count - 1, strip by strip. A pixel at height h
    // of strip k sits StripWidth k pixels right of the well's left edge and h + 1
    // pixels above its bottom.
    const int rows = GameArea->Rows;
    const int frameX = ColumnLeft(slot);
    const int frameY = GaugeFrameTop(rows);
    const int bottom = frameY + GaugeFrameHeight - FrameInset;
    while (count > 0) {
        const int k = from / StripPoints;
        const int h = from % StripPoints;
        if (k >= StripCount)
            return;   // past the frame; no score on the boards we have gets there
        const int run = std::min(count, StripPoints - h);
        const int x = frameX + FrameInset + StripWidth * k;
        const int y = bottom - h - run;
        // The strip pictures run the full StripPoints rows, so a run takes the rows
        // of its own heights and a shaded strip keeps its shading as it grows.
        const int sheetY = StripTop + StripPoints - h - run;
        switch (ink) {
        case SeatInk:
            DrawSprite(x, y, StripWidth, run, StripMaskX, sheetY, SeatStripX(slot), sheetY);
            break;
        case OwnerInk:
            DrawSprite(x, y, StripWidth, run, StripMaskX, sheetY, OwnerStripX, sheetY);
            break;
        case FrameInk:
            // The frame's own pixels at that place: the gauge empties again.
            DrawSprite(x, y, StripWidth, run, GaugeFrameX + (x - frameX), GaugeFrameMaskY + (y - frameY),
                       GaugeFrameX + (x - frameX), GaugeFramePictureY + (y - frameY));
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
    return TRect(TPoint(BarLeft(i), BarTop(rows)), TSize(BarWidth, BarHeight)).Contains(point);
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
        AskNewGame();
        return;
    }
    // The click gives up for whichever seat is to move, a computer player's too,
    // but only if its bar was lit on screen when the click was made: a bar
    // still dim there never gives its seat up. A choice that seat has already
    // posted is then dropped, since its turn has ended (EvCellChosen).
    const int s = CurrentSeat.Value;
    if (s >= 1 && s <= 4 && OnSeatBar(point) && Running == 1 && IsTurnOnScreen()) {
        DrawBarFrame(s, Normal);
        GiveUpSeatToMove();
    }
}
