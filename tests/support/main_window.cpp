/*
 * Sets the application up by hand and hangs the work zone in a frame, which then owns it.
 */
#include "tests/support/main_window.h"

#include "app/lumo_applic.h"
#include "platform/decorated_frame.h"
#include "screen/work_zone.h"

namespace testsupport {

bool CreateMainWindow(TLumoApplic& app, const char* caption)
{
    app.PlaySounds = false;
    app.ShowCells = false;
    app.MagnetMouse = false;
    app.Language = 1;
    app.WorkZone = new TWorkZone(&app);
    app.Frame = new TDecoratedFrame(nullptr, caption, app.WorkZone);
    return app.Frame->Create();
}

void DestroyMainWindow(TLumoApplic& app)
{
    delete app.Frame;
    app.Frame = nullptr;
    // Already gone with the frame, so only the pointer is cleared.
    app.WorkZone = nullptr;
}

}  // namespace testsupport
