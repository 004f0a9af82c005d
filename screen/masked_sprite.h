#pragma once

class TDC;

// Draws a sprite of a sheet through its mask: put together on the back buffer,
// mask with AND then picture with OR, and the finished rectangle copied to the
// window in one SRCCOPY. The window always mirrors the back buffer, so these are
// the pixels of masking the window itself, in one trip to the screen instead of
// two and without a glimpse of the black the mask leaves. A picture given at
// the mask's own place is drawn by the AND alone.
void DrawMaskedSprite(TDC& window, TDC& backBuffer, const TDC& sheet, int x, int y, int width, int height, int maskX,
                      int maskY, int pictureX, int pictureY);
