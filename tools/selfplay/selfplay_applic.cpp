#include "tools/selfplay/selfplay_applic.h"

#include "platform/decorated_frame.h"
#include "screen/work_zone.h"
#include "tools/selfplay/net_selfplay.h"
#include "tools/selfplay/selfplay_driver.h"

TSelfPlayApplic::TSelfPlayApplic(const TSelfPlayOptions& options, unsigned seed, std::ostream& log)
    : Options(options), Seed(seed), Log(log)
{
    ShowSplash = false;
    PlaySounds = false;
    ShowCells = false;
    MagnetMouse = false;
    Language = 1;
    SavedLanguage = 1;
    // Nobody looks: the board still draws into its images, but nothing is put
    // on a screen.
    nCmdShow = SW_HIDE;
}

// The driver is ours: windows the game creates are the game's to delete.
TSelfPlayApplic::~TSelfPlayApplic()
{
    delete Driver;
    delete NetDriver;
}

bool TSelfPlayApplic::Succeeded() const
{
    if (NetDriver)
        return NetDriver->Outcome() == TNetSelfPlay::Played;
    return Driver && Driver->Succeeded();
}

int TSelfPlayApplic::ExitCode() const
{
    if (NetDriver)
        return NetDriver->Outcome();
    return Succeeded() ? 0 : 1;
}

void TSelfPlayApplic::InitMainWindow()
{
    WorkZone = new TWorkZone(this);
    // A child of the work zone, so that it is made with the board and the panel
    // and goes with them.
    if (Options.HostPort || !Options.JoinLink.empty())
        NetDriver = new TNetSelfPlay(WorkZone, Options, Seed, Log);
    else
        Driver = new TSelfPlayDriver(WorkZone, Options, Seed, Log);
    Frame = new TDecoratedFrame(nullptr, nullptr, WorkZone, false);
    Frame->Attr.Style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    SetMainWindow(Frame);
}
