#pragma once

class TMenu;

// Fills the main window's menus with the game's commands, in their order and
// with the texts of the language in use: the Game and Help menus, and the bar
// that holds the two.
void FillGameMenus(TMenu& bar, TMenu& game, TMenu& help);
