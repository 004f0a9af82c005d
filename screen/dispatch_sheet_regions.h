#pragma once

// Where the pictures and masks of the side panel's sprite sheet
// (IDBMP_DISPATCH_PICTURES, 148 x 248) sit. The panel copies from these places
// and the art generator paints into them. The Start button's clickable shape is
// in screen/start_button_shape.h.
namespace DispatchSheet {

inline constexpr int Width = 148;
inline constexpr int Height = 248;

// The background tile at the top left; the panel is one tile wide and tiled
// down its height.
inline constexpr int TileWidth = 120, TileHeight = 128;
inline constexpr int PanelWidth = TileWidth;

// The Start button under the tile: its mask, its face with the grey caption,
// and the orange caption alone, which replaces the grey one in place.
inline constexpr int ButtonWidth = 80, ButtonHeight = 40;
inline constexpr int ButtonMaskY = TileHeight;
inline constexpr int ButtonFaceY = ButtonMaskY + ButtonHeight;
inline constexpr int OrangeCaptionY = ButtonFaceY + ButtonHeight;
inline constexpr int CaptionX = 17, CaptionY = 13, CaptionWidth = 47, CaptionHeight = 11;

// Right of the tile: the gauge frame's mask with its picture under it.
inline constexpr int GaugeFrameX = TileWidth;
inline constexpr int GaugeFrameWidth = 28, GaugeFrameHeight = 124;
inline constexpr int GaugeFrameMaskY = 0, GaugeFramePictureY = GaugeFrameHeight;

// Right of the button, from the button's mask down: the gauge strips, two
// pixels wide and as tall as a strip holds points: their mask, then one strip
// per seat and the owner points' strip.
inline constexpr int StripWidth = 2, StripPoints = 120;
inline constexpr int StripTop = TileHeight;
inline constexpr int StripMaskX = ButtonWidth;
constexpr int SeatStripX(int slot) { return StripMaskX + StripWidth * (slot + 1); }   // slot 0 to 3
inline constexpr int OwnerStripX = SeatStripX(4);

// Right of the strips: the bar frame (a ring around a seat's bar) with its
// mask, then the bars: their mask, the dim and the lit look of each seat, and
// the check overlay with its mask for a blocked seat and a seat that gave up,
// and the striped overlay with its mask for a seat whose player is awaited
// (a network guest not yet there, or dropped and given time to come back).
inline constexpr int BarsX = OwnerStripX + StripWidth;
inline constexpr int BarFrameWidth = 28, BarFrameHeight = 10;
inline constexpr int BarFrameMaskY = TileHeight;
inline constexpr int BarFrameHoverY = BarFrameMaskY + BarFrameHeight;
inline constexpr int BarFrameNormalY = BarFrameHoverY + BarFrameHeight;
inline constexpr int BarWidth = 24, BarHeight = 6;
inline constexpr int BarMaskY = BarFrameNormalY + BarFrameHeight;
constexpr int DimBarY(int slot) { return BarMaskY + BarHeight + 1 + BarHeight * slot; }   // slot 0 to 3
constexpr int LitBarY(int slot) { return DimBarY(4) + BarHeight * slot; }
inline constexpr int CheckMaskY = LitBarY(4);
inline constexpr int BlockedCheckY = CheckMaskY + BarHeight;
inline constexpr int GaveUpCheckY = BlockedCheckY + BarHeight;
inline constexpr int StripeMaskY = GaveUpCheckY + BarHeight;
inline constexpr int WaitingStripeY = StripeMaskY + BarHeight;

// The gauge frame closes the sheet on the right, the strips at the bottom.
static_assert(GaugeFrameX + GaugeFrameWidth == Width && StripTop + StripPoints == Height);
static_assert(WaitingStripeY + BarHeight <= Height);

}  // namespace DispatchSheet
