#pragma once

// The 3D edges of the classic look, drawn by the windows, statics and sliders
// of the layer. Internal to platform/.

#include <QRect>

class QPainter;

namespace edges {

// A raised frame `width` pixels wide just inside rect (dialog frames, WS_DLGFRAME).
void Raised(QPainter& p, const QRect& rect, int width);
// A one-pixel sunken edge just inside rect (SS_SUNKEN).
void Sunken(QPainter& p, const QRect& rect);
// A one-pixel black box just inside rect (WS_BORDER).
void Box(QPainter& p, const QRect& rect);
// An etched line along the top (horizontal) or the left (vertical) of rect, or an etched frame.
void EtchedHorizontal(QPainter& p, const QRect& rect);
void EtchedVertical(QPainter& p, const QRect& rect);
void EtchedFrame(QPainter& p, const QRect& rect);

}  // namespace edges
