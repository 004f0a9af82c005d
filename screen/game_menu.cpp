/*
 * Fills three menus the caller has already created, appending entries from top to bottom, so the
 * order of the calls is the order on screen. Nothing is cleared first: a second call on the same
 * menus would list every command twice, which is why TWorkZone::BuildMenu passes in new ones.
 */
#include "screen/game_menu.h"

#include "app/command_ids.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "platform/menu.h"
#include "platform/win_styles.h"

void FillGameMenus(TMenu& bar, TMenu& game, TMenu& help)
{
    game.AppendMenu(MF_STRING, CM_NEWGAME, TextTable::Text(TXT_MENU_NEWGAME));
    game.AppendMenu(MF_STRING, CM_PLAYERKEYS, TextTable::Text(TXT_MENU_PLAYERKEYS));
    game.AppendMenu(MF_STRING, CM_STARTGAME, TextTable::Text(TXT_MENU_START));
    game.AppendMenu(MF_STRING, CM_HIGHSCORES, TextTable::Text(TXT_MENU_HIGHSCORES));
    game.AppendMenu(MF_SEPARATOR);
    game.AppendMenu(MF_STRING, CM_OPTIONS, TextTable::Text(TXT_MENU_OPTIONS));
    game.AppendMenu(MF_SEPARATOR);
    game.AppendMenu(MF_STRING, CM_QUIT, TextTable::Text(TXT_MENU_QUIT));
    game.AppendMenu(MF_SEPARATOR);
    game.AppendMenu(MF_STRING, CM_HOSTGAME, TextTable::Text(TXT_MENU_HOSTGAME));
    game.AppendMenu(MF_STRING, CM_JOINGAME, TextTable::Text(TXT_MENU_JOINGAME));
    // Starts grayed, so it cannot be picked until it is enabled; a rebuilt menu comes back grayed
    // too.
    game.AppendMenu(MF_STRING | MF_GRAYED, CM_LEAVEGAME, TextTable::Text(TXT_MENU_LEAVEGAME));

    help.AppendMenu(MF_STRING, CM_HELPCONTENTS, TextTable::Text(TXT_MENU_CONTENTS));
    help.AppendMenu(MF_STRING, CM_HELPTOPIC, TextTable::Text(TXT_MENU_HOWTOPLAY));
    help.AppendMenu(MF_SEPARATOR);
    help.AppendMenu(MF_STRING, CM_ABOUTLUMO, TextTable::Text(TXT_MENU_ABOUTLUMO));
    help.AppendMenu(MF_STRING, CM_ABOUTTEAM, TextTable::Text(TXT_MENU_ABOUTTEAM));

    bar.AppendMenu(MF_POPUP, game, TextTable::Text(TXT_MENU_GAME));
    bar.AppendMenu(MF_POPUP, help, TextTable::Text(TXT_MENU_HELP));
}
