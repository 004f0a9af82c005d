// The view half of the game area: the board drawn from one sprite sheet through
// masks, on the window and on BackBuffer at the moment of each change, the player
// cursor, and a person's mouse and keys turned into a chosen cell.

#include <cstdlib>

#include "board/cell_pos.h"
#include "board/game_area.h"
#include "board/game_messages.h"
#include "board/lumo_cell.h"
#include "board/seat_choice.h"
#include "platform/bitmap.h"
#include "platform/client_dc.h"
#include "platform/cursor_pos.h"
#include "platform/memory_dc.h"
#include "platform/rect.h"
#include "platform/sleep.h"
#include "platform/sound.h"
#include "rules/dispatcher.h"
#include "screen/game_area_sheet_regions.h"
#include "screen/masked_sprite.h"
#include "screen/work_zone.h"

namespace {
using namespace GameAreaSheet;

constexpr int HalfCell = CellSize / 2;
}  // namespace

// The window's side of the game area: its messages, and what it draws and
// plays with (the board's half builds and holds the board).
const TResponseTable<TGameArea> TGameArea::Responses{
    {WM_LBUTTONDOWN, &TGameArea::EvLButtonDown},
    {WM_MOUSEMOVE, &TGameArea::EvMouseMove},
};

TGameArea::TGameArea(TWorkZone* parent)
    : TWindow(parent, nullptr), WorkZone(parent), Columns(7), Rows(5), FirstCell(nullptr), CursorCell(nullptr),
      PlayerCursor{}, FirstPos(nullptr), Pictures(nullptr), BackBuffer(nullptr), HumanPlayers(1),
      ComputerPlayers(1), Dispatcher(nullptr), CurrentPlayer(0), BackBufferBitmap(nullptr), Board(nullptr),
      BoardGeneration(0)
{
    Responds(Responses);
    Attr.Style |= WS_DLGFRAME;
    Pictures = new TBitmap(GetModule(), "IDBMP_GAMEAREA_PICTURES");
    SoundSet = FindResource("IDWAV_LUMOSET");
    SoundDel = FindResource("IDWAV_LUMODEL");
    SoundOwnerSet = FindResource("IDWAV_LUMOOWNERSET");
    SetCursor(GetModule(), "IDCUR_LUMOCURSOR");
}

void TGameArea::Paint(TDC& dc, bool, const TRect& rect)
{
    if (BackBuffer && BackBuffer->IsValid())
        dc.BitBlt(rect, *BackBuffer, rect.TopLeft(), SRCCOPY);
}

void TGameArea::DrawSprite(TDC& windowDC, TDC& spriteDC, int x, int y, int width, int height, int maskX, int maskY,
                           int pictureX, int pictureY)
{
    DrawMaskedSprite(windowDC, *BackBuffer, spriteDC, x, y, width, height, maskX, maskY, pictureX, pictureY);
}

namespace {
// Every drawing operation takes the window and the sheet for its own duration,
// draws, and lets both go.
struct TBoardDCs {
    TBoardDCs(TWindow& area, TBitmap& pictures) : Window(area) { Sheet.SelectObject(pictures); }
    ~TBoardDCs() { Sheet.RestoreBitmap(); }
    TClientDC Window;
    TMemoryDC Sheet;
};

// The cursor's pieces on pos through the mask at (maskX, maskY), from the
// picture column of the ordinary cell at pictureY; the two corner pixels only
// where withCorners says.
void DrawCursorPieces(TGameArea& area, TBoardDCs& dc, const TCellPos* pos, bool withCorners, int maskX, int maskY,
                      int pictureY)
{
    for (const TCursorPiece& piece : CursorPieces) {
        if (piece.corner && !withCorners)
            continue;
        area.DrawSprite(dc.Window, dc.Sheet, pos->Left + piece.dx, pos->Top + piece.dy, piece.w, piece.h,
                        maskX + piece.dx, maskY + piece.dy, OrdinaryCellX + piece.dx, pictureY + piece.dy);
    }
}

// A cell's rectangle on the board view.
TRect CellRect(const TCellPos* pos)
{
    return TRect(pos->Left, pos->Top, pos->Right, pos->Bottom);
}
}  // namespace

bool TGameArea::CanDraw() const
{
    return BackBuffer && BackBuffer->IsValid() && Pictures && Pictures->IsValid();
}

void TGameArea::DrawCellBackground(TCellPos* pos)
{
    if (!CanDraw())
        return;
    TBoardDCs dc(*this, *Pictures);
    const int pictureX = pos->Cell->IsJunction() ? JunctionCellX : OrdinaryCellX;
    DrawSprite(dc.Window, dc.Sheet, pos->Left, pos->Top, CellSize, CellSize, CellMaskX, CellMaskY, pictureX,
               OrdinaryCellY);
}

void TGameArea::ShowSteps(const std::vector<TSlotStep>& steps)
{
    for (const TSlotStep& step : steps)
        ShowStep(step);
}

void TGameArea::ShowStep(const TSlotStep& step)
{
    // The sound first, then the slots: a move is heard before it is seen,
    // one change at a time.
    switch (step.What) {
    case TSlotStep::Set:
    case TSlotStep::FillJunction: PlaySound(SoundSet); break;
    case TSlotStep::Remove:
    case TSlotStep::Captured: PlaySound(SoundDel); break;
    case TSlotStep::SetOwner: PlaySound(SoundOwnerSet); break;
    case TSlotStep::Give: break;
    }
    if (step.What != TSlotStep::Captured)
        DrawSlotsAs(step.Cell->Pos, step.Slots, step.OwnerSet);
}

void TGameArea::DrawSlots(TCellPos* pos)
{
    DrawSlotsAs(pos, pos->Cell->Slots, pos->Cell->OwnerSet);
}

void TGameArea::DrawSlotsAs(TCellPos* pos, const int32_t slots[3], uint8_t ownerSet)
{
    TLumoCell* cell = pos->Cell;
    for (int slot = 1; slot <= 3; ++slot) {
        const int value = slots[slot - 1];
        if (value == cell->DrawnSlots[slot - 1])
            continue;
        const int spriteRow = value >= 1 && value <= 4 ? LumoY(value) : -1;
        DrawSlot(pos, spriteRow, slot);
        cell->SetDrawnSlot(slot, value);
    }
    if (ownerSet == 1 && CanDraw()) {
        TBoardDCs dc(*this, *Pictures);
        DrawSprite(dc.Window, dc.Sheet, pos->Left + OwnerDotInCell, pos->Top + OwnerDotInCell, OwnerDotSize,
                   OwnerDotSize, OwnerDotMaskX, OwnerDotMaskY, OwnerDotX, OwnerDotY);
    }
}

void TGameArea::DrawSlot(TCellPos* pos, int spriteRow, int slot)
{
    if (slot < 1 || slot > 3 || !CanDraw())
        return;
    TBoardDCs dc(*this, *Pictures);
    const int dx = SlotLeft[slot - 1];
    const int dy = SlotTop[slot - 1];
    if (spriteRow != -1) {
        DrawSprite(dc.Window, dc.Sheet, pos->Left + dx, pos->Top + dy, SlotSize, SlotSize, LumoMaskX, LumoMaskY, LumoX,
                   spriteRow);
    } else {
        // An emptied slot gets its hole back from the ordinary cell picture,
        // through the all-black cell mask.
        DrawSprite(dc.Window, dc.Sheet, pos->Left + dx, pos->Top + dy, SlotSize, SlotSize, CellMaskX + dx,
                   CellMaskY + dy, OrdinaryCellX + dx, OrdinaryCellY + dy);
    }
}

void TGameArea::DrawCursor(TCellPos* pos)
{
    TLumoCell* cell = pos->Cell;
    const bool running = Dispatcher && Dispatcher->Running == 1;
    int base = OrdinaryCellY;
    if (Dispatcher && Dispatcher->IsChoosable(cell)) {
        // A choosable cell without the cursor draws the ordinary picture through
        // the cursor mask: nothing shows.
        if (cell->HasCursor == 1 && running)
            base = SeatCursorY(std::abs(CurrentPlayer));
    } else {
        base = NotAllowedCursorY;
    }
    // No seat may ever choose a junction or an owner-set cell: blue. Its two
    // corner pixels are left alone, because there the junction picture differs
    // from the ordinary one the cursor pictures are drawn over.
    const bool fixedCell = cell->IsJunction() || cell->OwnerSet == 1;
    if (fixedCell)
        base += FixedCellCursorOffset;

    if (!CanDraw())
        return;
    TBoardDCs dc(*this, *Pictures);
    DrawCursorPieces(*this, dc, pos, !fixedCell, CursorMaskX, CursorMaskY, base);
}

void TGameArea::EraseCursor()
{
    if (CursorCell) {
        CursorCell->HasCursor = 0;
        TCellPos* pos = CursorCell->Pos;
        // The ordinary picture through the all-black cell mask takes the cursor away.
        if (CanDraw()) {
            TBoardDCs dc(*this, *Pictures);
            DrawCursorPieces(*this, dc, pos, !CursorCell->IsJunction(), CellMaskX, CellMaskY, OrdinaryCellY);
        }
    }
    CursorCell = nullptr;
}

namespace {
TCellPos* PositionAt(TCellPos* first, const TPoint& p)
{
    for (TCellPos* pos = first; pos; pos = pos->Next)
        if (CellRect(pos).Contains(p))
            return pos;
    return nullptr;
}
}  // namespace

void TGameArea::EvMouseMove(unsigned, const TPoint& point)
{
    if (CurrentPlayer <= 0 || !Dispatcher || Dispatcher->Running == 0)
        return;
    TCellPos* pos = PositionAt(FirstPos, point);
    if (!pos || pos->Cell->HasCursor == 1)
        return;
    EraseCursor();
    PlayerCursor[CurrentPlayer - 1] = pos->Cell;
    pos->Cell->HasCursor = 1;
    CursorCell = pos->Cell;
    DrawCursor(pos);
}

void TGameArea::EvLButtonDown(unsigned, const TPoint& point)
{
    // Whether a game runs is the turn controller's to judge: it drops the choice.
    // A click made while another turn was on screen is no choice for this one.
    if (CurrentPlayer <= 0 || !Dispatcher || !Dispatcher->IsTurnOnScreen())
        return;
    TCellPos* pos = PositionAt(FirstPos, point);
    if (!pos)
        return;
    // The cursor picture stays; the next move over this cell draws it afresh in
    // the colour of whoever is then to move.
    pos->Cell->HasCursor = 0;
    PostChoice(pos->Cell);
}

// One choice per turn: input that waited while a sound or a blink held the
// thread arrives all at once, and a second press would be taken in the next
// seat's turn, a computer player's too. The turn controller gives the view
// the next turn (BeginTurn), also when it refuses this choice.
void TGameArea::PostChoice(TLumoCell* cell)
{
    const TSeatChoice choice{Dispatcher->Turn, CurrentPlayer, cell->Pos->Column, cell->Pos->Row};
    CurrentPlayer = 0;
    Dispatcher->PostMessage(UM_CELLCHOSEN, choice.WParam(), choice.LParam());
}

void TGameArea::KeyAction(int action)
{
    if (!CursorCell || !Dispatcher)
        return;
    if (action == 4) {
        if (CurrentPlayer <= 0)
            return;   // this turn's choice is made already
        CursorCell->HasCursor = 0;
        PostChoice(CursorCell);
        return;
    }
    static constexpr char Toward[4] = {'N', 'E', 'S', 'W'};
    static constexpr char Back[4] = {'S', 'W', 'N', 'E'};
    if (action < 0 || action > 3)
        return;
    TLumoCell* target = CursorCell->GetNeighbour(Toward[action]);
    if (!target) {
        // Off the edge the cursor comes back in at the other end of its row or column.
        const int steps = action == 0 || action == 2 ? Rows - 1 : Columns - 1;
        target = CursorCell;
        for (int i = 0; i < steps && target->GetNeighbour(Back[action]); ++i)
            target = target->GetNeighbour(Back[action]);
    }
    EvMouseMove(0, TPoint(target->Pos->Left + HalfCell, target->Pos->Top + HalfCell));
}

void TGameArea::BeginTurn(int seat, int kind)
{
    CurrentPlayer = seat * kind;
    if (kind != 1 || seat < 1 || seat > 4)
        return;

    TLumoCell* remembered = PlayerCursor[seat - 1];
    int column = 1, row = 1;
    StartCorner(seat, column, row);
    const TPoint corner((column - 1) * CellSize + HalfCell, (row - 1) * CellSize + HalfCell);
    const bool running = Dispatcher && Dispatcher->Running == 1;

    // The first person's turn of a game: the cursor shows on the seat's first lumo.
    if (running && !CursorCell)
        EvMouseMove(0, corner);

    if (WorkZone && WorkZone->Setting(TWorkZone::MagnetMouse)) {
        // The pointer jumps to the person's last cell; the window system then
        // reports the move and the cursor follows it there.
        TPoint target = corner;
        if (remembered) {
            TPoint pointer;
            if (GetCursorPos(pointer)) {
                ScreenToClient(pointer);
                if (CellRect(remembered->Pos).Contains(pointer)) {
                    EvMouseMove(0, pointer);
                    return;
                }
            }
            target = TPoint(remembered->Pos->Left + HalfCell, remembered->Pos->Top + HalfCell);
        }
        ClientToScreen(target);
        SetCursorPos(target.x, target.y);
    } else if (CursorCell) {
        // The cursor stays where it is, in the new seat's colour.
        CursorCell->HasCursor = 1;
        DrawCursor(CursorCell->Pos);
    }
}

void TGameArea::FlashCell(TLumoCell* cell)
{
    if (!cell || !WorkZone || !WorkZone->Setting(TWorkZone::ShowCells))
        return;
    TLumoCell* kept = CursorCell;
    EraseCursor();
    // Each drawing reaches the screen before the thread sleeps, so the blink shows.
    for (int blink = 0; blink < 3; ++blink) {
        CursorCell = cell;
        cell->HasCursor = 1;
        Sleep(100);
        DrawCursor(cell->Pos);
        Sleep(100);
        EraseCursor();
    }
    CursorCell = kept;
}

void TGameArea::PlaySound(const TResource& wave)
{
    if (!wave || !WorkZone || !WorkZone->Setting(TWorkZone::PlaySounds))
        return;
    // Synchronous, so the move waits for its sound; never over a sound still playing.
    sndPlaySound(wave.Data, SND_SYNC | SND_MEMORY | SND_NOSTOP);
}
