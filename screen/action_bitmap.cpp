#include "screen/action_bitmap.h"

#include <algorithm>

#include "platform/bitmap.h"
#include "platform/client_dc.h"
#include "platform/memory_dc.h"
#include "platform/rect.h"
#include "platform/module.h"
#include "platform/window.h"

TActionBitmap::TActionBitmap(TWindow* owner)
    : Owner(owner), Sheet(nullptr), Target(nullptr), PictureList(nullptr), HitList(nullptr), OffsetX(0),
      OffsetY(0), HoverIn(1), HoverOut(1), PressPicture(1), ReleasePicture(1), Hovered(0)
{
}

TActionBitmap::~TActionBitmap()
{
    delete Sheet;
    FreeList(PictureList);
    FreeList(HitList);
}

void TActionBitmap::FreeList(BitmapPos*& list)
{
    while (list) {
        BitmapPos* next = list->Next;
        delete list;
        list = next;
    }
}

bool TActionBitmap::SetBitmap(const char* resourceName, TDC* target)
{
    delete Sheet;
    Sheet = new TBitmap(TModule::Program(), resourceName);
    Target = target;
    return Sheet->IsValid();
}

void TActionBitmap::SetOffset(int x, int y)
{
    OffsetX = x;
    OffsetY = y;
}

void TActionBitmap::AddEntries(int kind, std::span<const int32_t> values)
{
    const int32_t* next = values.data();
    const int32_t* const end = values.data() + values.size();
    // Reads a group of n values; false when the list ran out before it was complete.
    const auto read = [&](int32_t* group, int n) {
        if (end - next < n)
            return false;
        for (int i = 0; i < n; ++i)
            group[i] = *next++;
        return true;
    };

    BitmapPos* first = nullptr;
    BitmapPos** tail = &first;
    const auto append = [&](int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
        *tail = new BitmapPos{x, y, left, top, right, bottom, nullptr};
        tail = &(*tail)->Next;
    };

    if (kind == 1) {
        int32_t g[6];
        // The mask and the normal picture come first and always fill the whole button.
        for (int whole = 0; whole < 2 && read(g, 4); ++whole)
            append(0, 0, g[0], g[1], g[2], g[3]);
        while (read(g, 6) && g[0] != -1)
            append(g[0], g[1], g[2], g[3], g[4], g[5]);
        FreeList(PictureList);
        PictureList = first;
    } else if (kind == 2) {
        // The rectangles come as inclusive pixel bounds traced on the picture, so an
        // area with equal top and bottom still covers one row; the shift by one to
        // the right follows where the face sits in the sheet.
        int32_t g[4];
        while (read(g, 4) && g[0] != -1)
            append(0, 0, g[0] + OffsetX + 1, g[1] + OffsetY, g[2] + OffsetX + 2, g[3] + OffsetY + 1);
        FreeList(HitList);
        HitList = first;
    }
}

void TActionBitmap::SetHoverPictures(int in, int out)
{
    HoverIn = in;
    HoverOut = out;
}

void TActionBitmap::SetPressPictures(int press, int release)
{
    PressPicture = press;
    ReleasePicture = release;
}

const TActionBitmap::BitmapPos* TActionBitmap::Entry(int index) const
{
    const BitmapPos* entry = PictureList;
    for (int i = 0; i < index && entry; ++i)
        entry = entry->Next;
    return index >= 0 ? entry : nullptr;
}

void TActionBitmap::DrawNormal()
{
    DrawEntry(Entry(1));
}

void TActionBitmap::DrawEntry(const BitmapPos* entry)
{
    const BitmapPos* first = PictureList;
    if (!entry || !first || !Sheet || !Sheet->IsValid())
        return;

    const int x = entry->X + OffsetX;
    const int y = entry->Y + OffsetY;
    // A piece takes its own size and the matching part of the mask; a whole
    // picture takes the whole mask.
    const int maskWidth = entry->X != 0 ? entry->Right - entry->Left : first->Right - first->Left;
    const int maskHeight = entry->Y != 0 ? entry->Bottom - entry->Top : first->Bottom - first->Top;
    const int maskX = first->Left + entry->X;
    const int maskY = first->Top + entry->Y;
    const int width = entry->Right - entry->Left;
    const int height = entry->Bottom - entry->Top;

    TMemoryDC sheet;
    sheet.SelectObject(*Sheet);
    if (Target) {
        Target->BitBlt(x, y, maskWidth, maskHeight, sheet, maskX, maskY, SRCAND);
        Target->BitBlt(x, y, width, height, sheet, entry->Left, entry->Top, SRCPAINT);
    }
    if (Owner && Owner->IsWindow()) {
        TClientDC window(*Owner);
        if (Target) {
            // The owner's window mirrors its copy: the finished button goes over in one piece.
            window.BitBlt(x, y, std::max(maskWidth, width), std::max(maskHeight, height), *Target, x, y, SRCCOPY);
        } else {
            window.BitBlt(x, y, maskWidth, maskHeight, sheet, maskX, maskY, SRCAND);
            window.BitBlt(x, y, width, height, sheet, entry->Left, entry->Top, SRCPAINT);
        }
    }
    sheet.RestoreBitmap();
}

bool TActionBitmap::Hits(const TPoint& point) const
{
    for (const BitmapPos* area = HitList; area; area = area->Next)
        if (TRect(area->Left, area->Top, area->Right, area->Bottom).Contains(point))
            return true;
    return false;
}

int TActionBitmap::TrackMouse(const TPoint& point)
{
    if (Hits(point)) {
        if (Hovered)
            return 0;
        Hovered = 1;
        DrawEntry(Entry(HoverIn));
        return 1;
    }
    if (!Hovered)
        return 0;
    Hovered = 0;
    DrawEntry(Entry(HoverOut));
    return -1;
}

bool TActionBitmap::PressAt(const TPoint& point)
{
    if (!Hits(point))
        return false;
    DrawEntry(Entry(PressPicture));
    return true;
}

void TActionBitmap::ResetHover()
{
    DrawEntry(Entry(HoverOut));
    Hovered = 0;
}

void TActionBitmap::Release()
{
    DrawEntry(Entry(ReleasePicture));
    Hovered = 0;
}
