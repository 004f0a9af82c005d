#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

struct AvahiClient;
struct AvahiServiceBrowser;

// A game announced on the local network (TGameAnnouncement), as found.
struct TFoundGame {
    std::string Name;                 // the service name the host chose
    std::string Address;              // IPv4, numeric: joining needs no name lookup
    int Port = 0;
    std::vector<std::string> Texts;   // the announcement's key=value texts
};

// Looks for games announced on the local network while it lives, through the
// Avahi daemon, and posts message msg to window whenever the list of games
// changes. Without a daemon the list stays empty; a daemon started later is
// used once it runs.
class TGameBrowser {
public:
    TGameBrowser(HWND window, UINT msg);
    ~TGameBrowser();
    TGameBrowser(const TGameBrowser&) = delete;
    TGameBrowser& operator=(const TGameBrowser&) = delete;

    // The games found, in the order of their names.
    const std::vector<TFoundGame>& Games() const { return Found; }

private:
    friend struct TBrowserCallbacks;   // Avahi's callbacks, in the source
    void Connect();
    void Changed();

    HWND Window;
    UINT Msg;
    AvahiClient* Client = nullptr;
    AvahiServiceBrowser* Browser = nullptr;
    std::vector<TFoundGame> Found;
    // Services seen, with the interface they were seen on: a game is listed
    // once however many interfaces announce it, and goes when the last one drops it.
    struct TSeen {
        int Interface;
        std::string Name;
        std::string Domain;
    };
    std::vector<TSeen> Seen;
};
