/*
 * Keeps a list of the games announced on the local network and posts a message to a window
 * whenever that list changes. Once the client runs, a service browser reports names coming and
 * going; each new one gets a resolver, which supplies the address, port and texts that make an
 * entry in Found. Seen records every sighting by interface, name and domain, Found holds one entry
 * per name, and Seen decides when an entry may go. If the daemon is lost, both lists are emptied
 * and a new client is made.
 */
#include "platform/game_browser.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-common/address.h>
#include <avahi-common/malloc.h>
#include <avahi-common/strlst.h>

#include <algorithm>

#include "platform/avahi_poll.h"
#include "platform/game_announcement.h"
#include "platform/layer_start.h"
#include "platform/window.h"

struct TBrowserCallbacks {
    static void ClientChanged(AvahiClient* client, AvahiClientState state, void* userdata)
    {
        auto* self = static_cast<TGameBrowser*>(userdata);
        // RUNNING can be reported more than once for one client, for instance after the host name
        // has been settled again; the check keeps a single browser.
        if (state == AVAHI_CLIENT_S_RUNNING && !self->Browser) {
            self->Browser = avahi_service_browser_new(client, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET,
                                                      TGameAnnouncement::ServiceType, nullptr,
                                                      static_cast<AvahiLookupFlags>(0), ServiceSeen, self);
        } else if (state == AVAHI_CLIENT_FAILURE) {
            // The daemon went away: what it found is gone with it, and a new
            // client waits for it to come back.
            self->Browser = nullptr;
            // This frees the browser and any running resolvers as well, which is why Browser is
            // cleared and not freed by itself.
            avahi_client_free(client);
            self->Client = nullptr;
            self->Seen.clear();
            // The window hears of it only if it had games to lose.
            if (!self->Found.empty()) {
                self->Found.clear();
                self->Changed();
            }
            self->Connect();
        }
    }

    static void ServiceSeen(AvahiServiceBrowser* browser, AvahiIfIndex interface, AvahiProtocol protocol,
                            AvahiBrowserEvent event, const char* name, const char* type, const char* domain,
                            AvahiLookupResultFlags, void* userdata)
    {
        auto* self = static_cast<TGameBrowser*>(userdata);
        if (event == AVAHI_BROWSER_NEW) {
            // Recorded before the resolver answers, so Seen may hold a name that Found does not
            // have yet.
            self->Seen.push_back({interface, name, domain});
            avahi_service_resolver_new(avahi_service_browser_get_client(browser), interface, protocol, name, type,
                                       domain, AVAHI_PROTO_INET, static_cast<AvahiLookupFlags>(0), Resolved, self);
        } else if (event == AVAHI_BROWSER_REMOVE) {
            auto& seen = self->Seen;
            seen.erase(std::remove_if(seen.begin(), seen.end(),
                                      [&](const TGameBrowser::TSeen& s) {
                                          return s.Interface == interface && s.Name == name && s.Domain == domain;
                                      }),
                       seen.end());
            // A machine on both cable and wireless is seen twice under one name. When the wireless
            // sighting goes, the cable one is still in Seen, so the game stays listed; it is
            // dropped when that goes too.
            const bool elsewhere = std::any_of(seen.begin(), seen.end(), [&](const TGameBrowser::TSeen& s) {
                return s.Name == name && s.Domain == domain;
            });
            auto& found = self->Found;
            const auto gone = std::remove_if(found.begin(), found.end(), [&](const TFoundGame& game) {
                return !elsewhere && game.Name == name;
            });
            if (gone != found.end()) {
                found.erase(gone, found.end());
                self->Changed();
            }
        }
    }

    static void Resolved(AvahiServiceResolver* resolver, AvahiIfIndex, AvahiProtocol, AvahiResolverEvent event,
                         const char* name, const char*, const char*, const char*, const AvahiAddress* address,
                         uint16_t port, AvahiStringList* texts, AvahiLookupResultFlags, void* userdata)
    {
        auto* self = static_cast<TGameBrowser*>(userdata);
        if (event == AVAHI_RESOLVER_FOUND && address && address->proto == AVAHI_PROTO_INET) {
            char numeric[AVAHI_ADDRESS_STR_MAX];
            avahi_address_snprint(numeric, sizeof numeric, address);
            TFoundGame game{name, numeric, port, {}};
            // Each text is copied with its stored size, since a DNS-SD text may contain zero bytes
            // that would cut a plain C string short.
            for (AvahiStringList* t = texts; t; t = avahi_string_list_get_next(t))
                game.Texts.emplace_back(reinterpret_cast<const char*>(avahi_string_list_get_text(t)),
                                        avahi_string_list_get_size(t));
            auto& found = self->Found;
            const auto same = std::find_if(found.begin(), found.end(),
                                           [&](const TFoundGame& g) { return g.Name == game.Name; });
            // A name already listed is overwritten in place, so the latest answer wins and a
            // second interface adds no duplicate. A new one goes in by name order: "Bob" lands
            // between "Ann" and "Cid".
            if (same == found.end())
                found.insert(std::upper_bound(found.begin(), found.end(), game,
                                              [](const TFoundGame& a, const TFoundGame& b) { return a.Name < b.Name; }),
                             game);
            else
                *same = game;
            self->Changed();
        }
        // A resolver keeps reporting until it is freed. One answer is enough here, so it is freed
        // after a failure as well as after a find.
        avahi_service_resolver_free(resolver);
    }
};

TGameBrowser::TGameBrowser(HWND window, UINT msg) : Window(window), Msg(msg)
{
    if (EnsureLayerStarted())
        Connect();
}

TGameBrowser::~TGameBrowser()
{
    // Freeing the client frees the browser and every resolver still running.
    if (Client)
        avahi_client_free(Client);
}

void TGameBrowser::Connect()
{
    int error = 0;
    Client = avahi_client_new(UiThreadAvahiPoll(), AVAHI_CLIENT_NO_FAIL, TBrowserCallbacks::ClientChanged, this,
                              &error);
}

// The message carries no game, so the receiver has to read the list again; several changes in a
// row post several messages.
void TGameBrowser::Changed()
{
    PostMessage(Window, Msg);
}
