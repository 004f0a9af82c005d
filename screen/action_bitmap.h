#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

class TWindow;
class TBitmap;
class TDC;
struct TPoint;

// A picture button drawn inside another window (it is no window itself). Its looks
// are pictures cut from one sprite sheet and all drawn through one mask, so the
// button may have any shape over the owner's background; its sensitive area is a
// list of rectangles that follows the same shape. The owner passes it every mouse
// move and left click and plays its own sounds on the results.
class TActionBitmap {
public:
    // One entry of the picture list or of the hit-area list.
    // Picture entry: X, Y place the piece inside the button (0, 0 for a whole
    // picture), Left..Bottom is its picture in the sheet. Hit area: X = Y = 0 and
    // Left..Bottom is the area in the owner's client area. Right and Bottom are
    // exclusive.
    struct BitmapPos {
        int32_t X;
        int32_t Y;
        int32_t Left;
        int32_t Top;
        int32_t Right;
        int32_t Bottom;
        BitmapPos* Next;
    };

    explicit TActionBitmap(TWindow* owner);
    ~TActionBitmap();
    TActionBitmap(const TActionBitmap&) = delete;
    TActionBitmap& operator=(const TActionBitmap&) = delete;

    // Loads the sheet from the named bitmap resource; every drawing also goes
    // into target, the owner's off-screen copy. False when the sheet is missing.
    bool SetBitmap(const char* resourceName, TDC* target);
    // The button's top-left corner in the owner; hit areas added later are
    // placed relative to it.
    void SetOffset(int x, int y);
    // Kind 1: the picture list (mask rectangle, normal picture rectangle, then
    // groups of x, y, left, top, right, bottom until a group whose x is -1).
    // Kind 2: the hit areas (groups of left, top, right, bottom until a left of
    // -1), each widened by one pixel to the right and down. Each call replaces
    // the list of its kind. A list that ends without its -1 just ends.
    void AddEntries(int kind, std::span<const int32_t> values);
    void AddEntries(int kind, std::initializer_list<int32_t> values)
    {
        AddEntries(kind, std::span<const int32_t>(values.begin(), values.size()));
    }
    void SetHoverPictures(int in, int out);
    void SetPressPictures(int press, int release);

    void DrawNormal();
    void DrawEntry(const BitmapPos* entry);
    // 1 when the point has just entered the button, -1 when it has just left,
    // 0 otherwise; draws the hover picture of the change.
    int TrackMouse(const TPoint& point);
    // True (and the press picture drawn) when the point is on the button.
    bool PressAt(const TPoint& point);
    void ResetHover();
    void Release();

    TWindow* Owner;
    TBitmap* Sheet;
    TDC* Target;
    BitmapPos* PictureList;
    BitmapPos* HitList;
    int32_t OffsetX;
    int32_t OffsetY;
    int32_t HoverIn;
    int32_t HoverOut;
    int32_t PressPicture;
    int32_t ReleasePicture;
    uint8_t Hovered;

private:
    const BitmapPos* Entry(int index) const;
    bool Hits(const TPoint& point) const;
    static void FreeList(BitmapPos*& list);
};
