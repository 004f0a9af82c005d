#pragma once

// What the layer sets up once, before its first window: the toolkit
// application (when the program has not made one), the style, the fonts and
// the keyboard filter; and the fonts it uses. Internal to platform/.

#include <QFont>

// Makes sure the toolkit runs and the layer is set up; false when there is no
// toolkit application and none can be made.
bool EnsureLayerStarted();

// The font shown for a template font ("MS Sans Serif", 8): DejaVu Sans at the
// pixel size of those points at 96 dpi, VL Gothic for what DejaVu lacks.
QFont DialogFont(const char* face, int pointSize);
// The font of menus, message boxes and controls made in code.
QFont DefaultFont();
