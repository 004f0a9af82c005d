/*
 * Reads and moves the mouse pointer through QCursor; both calls return false when the layer cannot
 * start.
 */
#include "platform/cursor_pos.h"

#include <QCursor>

#include "platform/layer_start.h"

bool GetCursorPos(TPoint& point)
{
    if (!EnsureLayerStarted())
        return false;
    const QPoint p = QCursor::pos();
    point = TPoint(p.x(), p.y());
    return true;
}

bool SetCursorPos(int x, int y)
{
    if (!EnsureLayerStarted())
        return false;
    QCursor::setPos(x, y);
    return true;
}
