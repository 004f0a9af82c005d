/*
 * Runs socket services against one another over the loopback, with real ports and handshakes. A
 * service is tied to a window's handle and a message number; the window's response table brings
 * its events to EvSocket, which records them and fetches the bytes. The tests start something, run
 * the event loop through PumpUntil until the record or the service's own counters show the
 * outcome, and then check it, so a missing event shows up as a timeout. The last test uses the
 * same window to record timer ticks.
 */
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpSocket>

#include <memory>
#include <string>
#include <vector>

#include "platform/socket_service.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "tests/support/gui_helpers.h"

namespace {

constexpr UINT UM_SOCKET = WM_USER + 50;

struct TEvent {
    int Connection;
    TSocketEvent Event;
};

// A window that keeps every socket event and every byte it is told of.
class TSocketWindow : public TWindow {
public:
    TSocketWindow() : TWindow(nullptr)
    {
        Responds(Responses);
        Create();
        Sockets = std::make_unique<TSocketService>(GetHandle(), UM_SOCKET);
    }
    // Members are destroyed in reverse order, so Received and Events would go before Sockets.
    // Ending the service here keeps them alive for whatever it may still report on its way out.
    ~TSocketWindow() override { Sockets.reset(); }

    // Bytes are fetched on the close as well, so what came in just before the end is not lost.
    // They are appended because one Send may arrive in several pieces.
    void EvSocket(int connection, TSocketEvent event)
    {
        Events.push_back({connection, event});
        if (event == SocketData || event == SocketClosed)
            Received[connection] += Sockets->Receive(connection);
    }
    void EvTimer(WPARAM id) { Ticks.push_back(int(id)); }

    // Connection 0 stands for any connection, which works because Connect gives numbers above 0.
    bool Has(TSocketEvent event, int connection = 0) const
    {
        for (const TEvent& e : Events)
            if (e.Event == event && (connection == 0 || e.Connection == connection))
                return true;
        return false;
    }
    // How a host learns the number of a connection it did not start; 0 when the event has not
    // come.
    int FirstOf(TSocketEvent event) const
    {
        for (const TEvent& e : Events)
            if (e.Event == event)
                return e.Connection;
        return 0;
    }

    static const TResponseTable<TSocketWindow> Responses;
    std::unique_ptr<TSocketService> Sockets;
    std::vector<TEvent> Events;
    std::map<int, std::string> Received;
    std::vector<int> Ticks;
};

const TResponseTable<TSocketWindow> TSocketWindow::Responses{
    {UM_SOCKET, &TSocketWindow::EvSocket},
    {WM_TIMER, &TSocketWindow::EvTimer},
};

// A fixed key for tests: the bytes rise by 17 and wrap at 256, so Key(1) begins 1, 18, 35 and
// Key(2) begins 2, 19, 36. Keys with different first bytes differ at every position.
TSocketKey Key(std::uint8_t first)
{
    TSocketKey key{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = std::uint8_t(first + 17 * i);
    return key;
}

using testsupport::PumpUntil;

TEST(SocketService, PeersWithTheKeyExchangeBytesBothWaysAndSeeTheClose)
{
    ASSERT_TRUE(TSocketService::Available());
    TSocketWindow host, guest;
    // Port 0 lets the system pick a free port, so runs side by side do not clash; ListeningPort
    // then tells which it was.
    ASSERT_TRUE(host.Sockets->Listen(0, Key(1)));
    const std::uint16_t port = host.Sockets->ListeningPort();
    ASSERT_NE(port, 0);
    const int outgoing = guest.Sockets->Connect("127.0.0.1", port, Key(1));
    ASSERT_GT(outgoing, 0);
    ASSERT_TRUE(PumpUntil([&] { return guest.Has(SocketSecured) && host.Has(SocketSecured); }, 5000));
    const int incoming = host.FirstOf(SocketSecured);

    std::string big;
    // 7 is odd, so the bytes run through all 256 values, zero included, before they repeat: text
    // handling anywhere on the way would spoil them.
    for (int i = 0; i < 20000; ++i)
        big.push_back(char(i * 7));
    EXPECT_TRUE(guest.Sockets->Send(outgoing, "hello "));
    EXPECT_TRUE(guest.Sockets->Send(outgoing, big));
    EXPECT_TRUE(host.Sockets->Send(incoming, "welcome"));
    ASSERT_TRUE(PumpUntil([&] { return host.Received[incoming].size() == 6 + big.size(); }, 5000));
    EXPECT_EQ(host.Received[incoming], "hello " + big);
    ASSERT_TRUE(PumpUntil([&] { return guest.Received[outgoing] == "welcome"; }, 5000));
    EXPECT_GT(guest.Sockets->BytesOnWire(outgoing), big.size());

    host.Sockets->Close(incoming);
    EXPECT_FALSE(host.Sockets->Send(incoming, "gone"));
    ASSERT_TRUE(PumpUntil([&] { return guest.Has(SocketClosed, outgoing); }, 5000));
    EXPECT_FALSE(guest.Sockets->Send(outgoing, "late"));
    EXPECT_FALSE(host.Has(SocketClosed)) << "a connection closed here is not reported here";
}

TEST(SocketService, AnotherKeyIsRefusedAndTheListenerGoesOn)
{
    TSocketWindow host, stranger, guest;
    ASSERT_TRUE(host.Sockets->Listen(0, Key(1)));
    const std::uint16_t port = host.Sockets->ListeningPort();
    const int wrong = stranger.Sockets->Connect("127.0.0.1", port, Key(2));
    ASSERT_TRUE(PumpUntil([&] { return stranger.Has(SocketAuthFailed, wrong); }, 5000));
    EXPECT_FALSE(stranger.Has(SocketSecured));
    EXPECT_FALSE(stranger.Sockets->Send(wrong, "let me in"));
    // The host counts the refusal in its own time, hence a second wait.
    ASSERT_TRUE(PumpUntil([&] { return host.Sockets->Refused() == 1; }, 5000));
    EXPECT_TRUE(host.Events.empty()) << "the host's side hears nothing of a stranger";

    const int right = guest.Sockets->Connect("localhost", port, Key(1));
    ASSERT_TRUE(PumpUntil([&] { return guest.Has(SocketSecured, right) && host.Has(SocketSecured); }, 5000));
}

TEST(SocketService, AClosedPortSaysNobodyListensAndListeningEndsWithTheService)
{
    TSocketWindow host, guest;
    ASSERT_TRUE(host.Sockets->Listen(0, Key(1)));
    const std::uint16_t port = host.Sockets->ListeningPort();
    TSocketWindow other;
    EXPECT_FALSE(other.Sockets->Listen(port, Key(1))) << "the port is taken";
    host.Sockets->StopListening();
    EXPECT_EQ(host.Sockets->ListeningPort(), 0);
    // The port was in use a moment ago and is now free, so the machine answers but refuses, which
    // is told apart from an address that cannot be reached.
    const int id = guest.Sockets->Connect("127.0.0.1", port, Key(1));
    ASSERT_TRUE(PumpUntil([&] { return guest.Has(SocketNoListener, id); }, 8000));
    EXPECT_FALSE(guest.Has(SocketUnreachable));
}

// Strangers that connect and say nothing: only so many are held, from one
// address fewer still, and each goes after the handshake deadline.
TEST(SocketService, SilentStrangersAreCappedAndClosedAfterTheDeadline)
{
    TSocketWindow host;
    ASSERT_TRUE(host.Sockets->Listen(0, Key(1)));
    const std::uint16_t port = host.Sockets->ListeningPort();
    std::vector<std::unique_ptr<QTcpSocket>> strangers;
    for (int i = 0; i < TSocketService::MaxPendingPerPeer + 3; ++i) {
        strangers.push_back(std::make_unique<QTcpSocket>());
        strangers.back()->connectToHost("127.0.0.1", port);
    }
    // The first MaxPendingPerPeer are held and the 3 beyond them refused, well before the
    // deadline.
    ASSERT_TRUE(PumpUntil([&] { return host.Sockets->Refused() == 3; }, 5000));
    EXPECT_EQ(host.Sockets->Pending(), TSocketService::MaxPendingPerPeer);
    ASSERT_TRUE(PumpUntil([&] { return host.Sockets->Pending() == 0; }, TSocketService::HandshakeMillis + 3000));
    // Those dropped at the deadline count as refused too, on top of the first 3.
    EXPECT_EQ(host.Sockets->Refused(), TSocketService::MaxPendingPerPeer + 3);
    int closed = 0;
    // The result is not checked here, as the count below says more when it fails. It starts from 0
    // on each pass because the whole list is counted again.
    PumpUntil([&] {
        closed = 0;
        for (const auto& s : strangers)
            closed += s->state() == QAbstractSocket::UnconnectedState;
        return closed == int(strangers.size());
    }, 3000);
    EXPECT_EQ(closed, int(strangers.size()));
    EXPECT_TRUE(host.Events.empty());
}

// Strangers each from an address of its own (the loopback has them all) meet
// the cap on all of them; the ones past it are closed, and once the deadline
// has emptied the room the listener takes new connections again.
TEST(SocketService, StrangersFromManyAddressesGetNoMoreThanTheRoom)
{
    TSocketWindow host;
    ASSERT_TRUE(host.Sockets->Listen(0, Key(1)));
    const std::uint16_t port = host.Sockets->ListeningPort();
    constexpr int extra = 4;
    std::vector<std::unique_ptr<QTcpSocket>> strangers;
    for (int i = 0; i < TSocketService::MaxPending + extra; ++i) {
        strangers.push_back(std::make_unique<QTcpSocket>());
        ASSERT_TRUE(strangers.back()->bind(QHostAddress(QString("127.0.2.%1").arg(i + 1))));
        strangers.back()->connectToHost("127.0.0.1", port);
    }
    ASSERT_TRUE(PumpUntil([&] { return host.Sockets->Refused() == extra; }, 5000));
    EXPECT_EQ(host.Sockets->Pending(), TSocketService::MaxPending);
    ASSERT_TRUE(PumpUntil([&] { return host.Sockets->Pending() == 0; }, TSocketService::HandshakeMillis + 3000));

    TSocketWindow guest;
    const int id = guest.Sockets->Connect("127.0.0.1", port, Key(1));
    ASSERT_TRUE(PumpUntil([&] { return guest.Has(SocketSecured, id) && host.Has(SocketSecured); }, 5000))
        << "the room is free again";
}

TEST(SocketService, EveryNewKeyIsFresh)
{
    const TSocketKey first = TSocketService::NewKey(), second = TSocketService::NewKey();
    EXPECT_NE(first, second);
    EXPECT_NE(first, TSocketKey{});
}

TEST(Timer, TicksUntilKilledOrTheWindowGoes)
{
    auto window = std::make_unique<TSocketWindow>();
    ASSERT_TRUE(SetTimer(window->GetHandle(), 7, 10));
    ASSERT_TRUE(PumpUntil([&] { return window->Ticks.size() >= 3; }, 3000));
    EXPECT_EQ(window->Ticks.front(), 7);
    EXPECT_TRUE(KillTimer(window->GetHandle(), 7));
    EXPECT_FALSE(KillTimer(window->GetHandle(), 7));
    // Ticks queued before the kill are delivered now, so the count taken next is final.
    testsupport::PumpEvents();
    const std::size_t ticks = window->Ticks.size();
    // A condition that never holds makes this a plain 100 ms of event loop, time for about ten
    // ticks of a 10 ms timer.
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(window->Ticks.size(), ticks);

    ASSERT_TRUE(SetTimer(window->GetHandle(), 8, 10));
    const HWND gone = window->GetHandle();
    window.reset();
    PumpUntil([] { return false; }, 100);
    EXPECT_FALSE(KillTimer(gone, 8)) << "the timer went with its window";
    EXPECT_FALSE(SetTimer(gone, 9, 10));
}

}  // namespace
