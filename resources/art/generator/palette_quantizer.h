#pragma once

#include <QImage>

// Turns a true-colour picture into a 256-colour one. A picture with at most 256
// distinct colours keeps every colour exactly; a richer one gets a median-cut
// palette. Pure black and pure white are always exact entries, so masks and the
// black of transparent areas survive unchanged, and equal colours always map to
// the same entry. The result depends on the pixels only (deterministic).
class TPaletteQuantizer {
public:
    static QImage ToIndexed8(const QImage& image);
};
