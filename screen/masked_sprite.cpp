/*
 * Composes the sprite on the back buffer at the same coordinates it has in the window, so the last
 * copy uses one rectangle for both.
 */
#include "screen/masked_sprite.h"

#include "platform/dc.h"

void DrawMaskedSprite(TDC& window, TDC& backBuffer, const TDC& sheet, int x, int y, int width, int height, int maskX,
                      int maskY, int pictureX, int pictureY)
{
    backBuffer.BitBlt(x, y, width, height, sheet, maskX, maskY, SRCAND);
    if (pictureX != maskX || pictureY != maskY)
        backBuffer.BitBlt(x, y, width, height, sheet, pictureX, pictureY, SRCPAINT);
    window.BitBlt(x, y, width, height, backBuffer, x, y, SRCCOPY);
}
