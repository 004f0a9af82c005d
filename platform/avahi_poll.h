#pragma once

// Avahi's event-loop interface on the toolkit's own loop, so the daemon's
// answers are handled in the one UI thread like every other event, also while
// a modal dialog runs. Internal to platform/: the game announcement and the
// browser hand it to avahi_client_new.

struct AvahiPoll;

// One poll for the whole run; its watches and timeouts live in the UI thread.
const AvahiPoll* UiThreadAvahiPoll();
