#pragma once

// Puts on screen what the layer's windows hold, before the thread blocks or a
// window must be seen at once: a window just shown is waited for until the
// system exposes it (at most a second; posted messages stay queued), then
// every shown window is painted from what it keeps. Internal to platform/.
void ShowWhatIsDrawn();
