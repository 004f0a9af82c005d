// Announces a game, or lists the games found, through the layer's discovery
// service, for tests/platform/discovery_test.sh, which runs it in network
// namespaces with their own Avahi daemons.
//
//   discovery_probe announce NAME PORT SECONDS [TEXT...]
//       announces; prints "announced NAME" once the daemon confirms it
//   discovery_probe browse SECONDS
//       each time the list changes, prints "games N" and a line
//       "found NAME ADDRESS PORT TEXT..." per game; at the end "end N"
//   discovery_probe address
//       prints this machine's address on its local network, as a host's link has it

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/game_announcement.h"
#include "platform/game_browser.h"
#include "platform/layer_start.h"
#include "platform/local_address.h"
#include "platform/window.h"

namespace {

constexpr UINT UM_GAMESCHANGED = WM_USER + 1;

class TListener : public TWindow {
public:
    TListener() : TWindow(nullptr, "discovery probe")
    {
        Responds(Responses);
        Attr.Style = WS_POPUP;
    }
    void EvGamesChanged()
    {
        std::printf("games %zu\n", Browser->Games().size());
        for (const TFoundGame& game : Browser->Games()) {
            std::printf("found %s %s %d", game.Name.c_str(), game.Address.c_str(), game.Port);
            for (const std::string& text : game.Texts)
                std::printf(" %s", text.c_str());
            std::printf("\n");
        }
        std::fflush(stdout);
    }
    std::unique_ptr<TGameBrowser> Browser;
    static const TResponseTable<TListener> Responses;
};

const TResponseTable<TListener> TListener::Responses{{UM_GAMESCHANGED, &TListener::EvGamesChanged}};

int Usage()
{
    std::fprintf(stderr, "usage: discovery_probe announce NAME PORT SECONDS [TEXT...] | browse SECONDS | address\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "address") == 0) {
        std::printf("%s\n", LocalNetworkAddress().c_str());
        return 0;
    }
    if (argc < 3 || !EnsureLayerStarted())
        return Usage();
    const std::string mode = argv[1];
    if (mode == "announce" && argc >= 5) {
        const std::vector<std::string> texts(argv + 5, argv + argc);
        TGameAnnouncement announcement(argv[2], std::atoi(argv[3]), texts);
        QTimer poll;
        bool told = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (announcement.Established() && !told) {
                std::printf("announced %s\n", announcement.Name().c_str());
                std::fflush(stdout);
                told = true;
            }
        });
        poll.start(50);
        QTimer::singleShot(std::atoi(argv[4]) * 1000, [] { QCoreApplication::quit(); });
        QCoreApplication::exec();
        return 0;
    }
    if (mode == "browse") {
        TListener listener;
        if (!listener.Create())
            return 1;
        listener.Browser = std::make_unique<TGameBrowser>(listener.GetHandle(), UM_GAMESCHANGED);
        QTimer::singleShot(std::atoi(argv[2]) * 1000, [] { QCoreApplication::quit(); });
        QCoreApplication::exec();
        std::printf("end %zu\n", listener.Browser->Games().size());
        return 0;
    }
    return Usage();
}
