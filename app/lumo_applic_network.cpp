// The network commands of TLumoApplic: hosting, joining and leaving a game
// played with other machines. The dialogs are built for one use, like the
// others; the network game itself lives in TNetPlay.

#include <utility>

#include "app/command_ids.h"
#include "app/lumo_applic.h"
#include "app/net_play.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/host_game.h"
#include "dialogs/join_game.h"
#include "platform/decorated_frame.h"
#include "screen/work_zone.h"

TNetPlay* TLumoApplic::NetPlay()
{
    if (!Net) {
        Net = std::make_unique<TNetPlay>(this, WorkZone);
        Net->Create();
    }
    return Net.get();
}

void TLumoApplic::MainWindowReady()
{
    if (!StartLink.empty() && Frame)
        Frame->PostMessage(WM_COMMAND, CM_JOINGAME, 0);
}

bool TLumoApplic::LocalGameAllowed()
{
    if (!Net || Net->Role() == TNetPlay::Local)
        return true;
    if (Net->Role() == TNetPlay::Hosting)
        CmHostGame();
    else
        Frame->MessageBox(TextTable::Text(TXT_NET_HOSTSTARTS), TextTable::Text(TXT_NET_CAPTION));
    return false;
}

void TLumoApplic::CmHostGame()
{
    const TNetPlay::TRole role = NetPlay()->Role();
    if (role == TNetPlay::Joining || role == TNetPlay::Joined)
        return;
    THostGame* dialog = new THostGame(this, Frame, IDD_HOSTGAME);
    dialog->Execute();
    delete dialog;
}

void TLumoApplic::CmJoinGame()
{
    const std::string link = std::exchange(StartLink, std::string());
    if (NetPlay()->Role() != TNetPlay::Local)
        return;
    TJoinGame* dialog = new TJoinGame(this, Frame, link, IDD_JOINGAME);
    dialog->Execute();
    delete dialog;
}

void TLumoApplic::CmLeaveGame()
{
    if (Net)
        Net->Leave();
}
