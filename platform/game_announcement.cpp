/*
 * Announces one game through an Avahi client and its entry group, driven by the callbacks of both.
 * When the client reports that the daemon runs, Publish fills the group with the service and
 * commits it; the group's callback then records success or picks another name and publishes again.
 * Losing the daemon drops client and group and starts over with a new client, while the name, port
 * and texts stay in the object for the next round.
 */
#include "platform/game_announcement.h"

#include <avahi-client/client.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/strlst.h>

#include "platform/avahi_poll.h"
#include "platform/layer_start.h"

struct TAnnouncementCallbacks {
    static void ClientChanged(AvahiClient* client, AvahiClientState state, void* userdata)
    {
        auto* self = static_cast<TGameAnnouncement*>(userdata);
        switch (state) {
        case AVAHI_CLIENT_S_RUNNING:
            // The client is passed on from the callback because Avahi may call this from inside
            // avahi_client_new, before Connect has stored the result in Client.
            self->Publish(client);
            break;
        case AVAHI_CLIENT_S_COLLISION:
        case AVAHI_CLIENT_S_REGISTERING:
            // The host's own name is being settled: announce again once it runs.
            self->IsEstablished = false;
            // Emptied but kept: Publish skips a group that still has entries, so without the reset
            // the next RUNNING would announce nothing.
            if (self->Group)
                avahi_entry_group_reset(self->Group);
            break;
        case AVAHI_CLIENT_FAILURE:
            // The daemon went away: a new client waits for it to come back, and
            // the game is announced afresh then.
            self->IsEstablished = false;
            // The group is freed along with its client, so the pointer must be dropped, or Publish
            // would go on using the dead group instead of making one for the new client.
            self->Group = nullptr;
            avahi_client_free(client);
            self->Client = nullptr;
            self->Connect();
            break;
        case AVAHI_CLIENT_CONNECTING:
            break;
        }
    }

    static void GroupChanged(AvahiEntryGroup* group, AvahiEntryGroupState state, void* userdata)
    {
        auto* self = static_cast<TGameAnnouncement*>(userdata);
        switch (state) {
        case AVAHI_ENTRY_GROUP_ESTABLISHED:
            self->IsEstablished = true;
            break;
        case AVAHI_ENTRY_GROUP_COLLISION:
            self->IsEstablished = false;
            self->PickAlternativeName();
            // The reset has to come before Publish, which does nothing for a group that is not
            // empty.
            avahi_entry_group_reset(group);
            self->Publish(avahi_entry_group_get_client(group));
            break;
        case AVAHI_ENTRY_GROUP_FAILURE:
            self->IsEstablished = false;
            break;
        case AVAHI_ENTRY_GROUP_UNCOMMITED:
        case AVAHI_ENTRY_GROUP_REGISTERING:
            break;
        }
    }
};

TGameAnnouncement::TGameAnnouncement(const std::string& name, int port, const std::vector<std::string>& texts)
    : ServiceName(name), Port(port), Texts(texts)
{
    if (EnsureLayerStarted())
        Connect();
}

void TGameAnnouncement::Connect()
{
    int error = 0;
    // NO_FAIL: with no daemon yet the client waits for one instead of failing.
    Client = avahi_client_new(UiThreadAvahiPoll(), AVAHI_CLIENT_NO_FAIL, TAnnouncementCallbacks::ClientChanged,
                              this, &error);
}

TGameAnnouncement::~TGameAnnouncement()
{
    // Freeing the client withdraws the announcement and frees its group.
    if (Client)
        avahi_client_free(Client);
}

void TGameAnnouncement::Publish(AvahiClient* client)
{
    if (!Group)
        Group = avahi_entry_group_new(client, TAnnouncementCallbacks::GroupChanged, this);
    if (!Group || !avahi_entry_group_is_empty(Group))
        return;
    AvahiStringList* list = nullptr;
    for (const std::string& text : Texts)
        list = avahi_string_list_add(list, text.c_str());
    // A collision reported here is with a service this daemon already has; one with another
    // machine shows up later, in GroupChanged. Each round takes the next name, so "Ann" becomes
    // "Ann #2", then "Ann #3". Any other error ends the loop with nothing committed.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int result = avahi_entry_group_add_service_strlst(
            Group, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, static_cast<AvahiPublishFlags>(0), ServiceName.c_str(),
            ServiceType, nullptr, nullptr, static_cast<uint16_t>(Port), list);
        if (result == AVAHI_ERR_COLLISION) {
            PickAlternativeName();
            continue;
        }
        if (result >= 0)
            avahi_entry_group_commit(Group);
        break;
    }
    avahi_string_list_free(list);
}

void TGameAnnouncement::PickAlternativeName()
{
    // Avahi allocates this string, so it goes back through avahi_free once copied. On null the
    // name stays as it was.
    char* other = avahi_alternative_service_name(ServiceName.c_str());
    if (other) {
        ServiceName = other;
        avahi_free(other);
    }
}
