#pragma once

#include <string>
#include <vector>

struct AvahiClient;
struct AvahiEntryGroup;

// While it lives, a hosted game is announced on the local network as a DNS-SD
// service of type _quorvane._tcp, through the Avahi daemon, so that players on
// other machines see it in their join dialog. What it carries (a name, the
// port, a few key=value texts) is public: never put the game's secret in it.
// Without a daemon nothing is announced and nothing fails; a daemon started
// later is used once it runs. The name is made unique if another service on
// the network already has it.
class TGameAnnouncement {
public:
    static constexpr const char* ServiceType = "_quorvane._tcp";

    TGameAnnouncement(const std::string& name, int port, const std::vector<std::string>& texts = {});
    ~TGameAnnouncement();
    TGameAnnouncement(const TGameAnnouncement&) = delete;
    TGameAnnouncement& operator=(const TGameAnnouncement&) = delete;

    // Whether the daemon has confirmed the announcement under Name.
    bool Established() const { return IsEstablished; }
    // The name announced: the one asked for, or the alternative a clash gave.
    const std::string& Name() const { return ServiceName; }

private:
    friend struct TAnnouncementCallbacks;   // Avahi's callbacks, in the source
    void Connect();
    void Publish(AvahiClient* client);
    void PickAlternativeName();

    std::string ServiceName;
    int Port;
    std::vector<std::string> Texts;
    AvahiClient* Client = nullptr;
    AvahiEntryGroup* Group = nullptr;
    bool IsEstablished = false;
};
