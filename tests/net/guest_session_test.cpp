// The guest session against a host of this process: a whole hosted game
// between two turn controllers, each with its own folder and high-score
// table; and a host spoken by hand, for what a guest does with a host at fault.

#include <gtest/gtest.h>

#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/high_score_table.h"
#include "board/game_area.h"
#include "board/game_messages.h"
#include "board/seat_choice.h"
#include "dialogs/control_ids.h"
#include "dialogs/high_scores.h"
#include "dialogs/winners.h"
#include "net/frame_codec.h"
#include "net/invitation.h"
#include "net/net_events.h"
#include "net/net_guest.h"
#include "net/net_host.h"
#include "platform/dialog.h"
#include "platform/socket_service.h"
#include "resources/templates/game_dialog_templates.h"
#include "rules/dispatcher.h"
#include "rules/game_observer.h"
#include "screen/work_zone.h"
#include "tests/board/game_harness.h"
#include "tests/support/high_score_file.h"

namespace {

// What the guest tells its window, for a failure's message.
class TGuestWatcher : public TWindow {
public:
    TGuestWatcher() : TWindow(nullptr)
    {
        Responds(Responses);
        Create();
    }
    void EvNet(WPARAM event, LPARAM detail) { Seen += " " + std::to_string(event) + ":" + std::to_string(detail); }
    static const TResponseTable<TGuestWatcher> Responses;
    std::string Seen;
};

const TResponseTable<TGuestWatcher> TGuestWatcher::Responses{{UM_NETEVENT, &TGuestWatcher::EvNet}};

class GuestResult : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterGameDialogTemplates();
        HostGame.Area->Rows = 5;
        HostGame.Area->Columns = 7;
        HostGame.Area->HumanPlayers = 2;
        HostGame.Area->ComputerPlayers = 0;
        HostGame.Dispatcher->Level = 3;
        HostGame.Area->BuildBoard();
        HostGame.Dispatcher->ResetPanel();
        Host = std::make_unique<TNetHost>(HostGame.Zone, HostGame.Dispatcher, nullptr);
        ASSERT_TRUE(Host->Listen(0));
        ASSERT_TRUE(Host->SetRemoteSeats(1));
        TInvitation link;
        ASSERT_TRUE(ParseInvitation(Host->Link("127.0.0.1"), link));

        // The guest's folder is the current one (made last): its table is
        // one that any win enters.
        ASSERT_TRUE(testsupport::WriteHighScores("Core", 0));
        Guest = std::make_unique<TNetGuest>(GuestGame.Zone, GuestGame.Dispatcher, &Watcher);
        Guest->PlayAs(TSeatKind::Person, 1);
        ASSERT_TRUE(Guest->Join(link, 1));
        ASSERT_TRUE(PumpUntil([&] { return Host->SeatsTaken() && Guest->Joined(); }));
        GuestSeat = Guest->SeatMask() == 1 ? 1 : 2;

        QObject::connect(&Driver, &QTimer::timeout, [this] { AnswerDialog(); });
        Driver.start(10);
    }
    void TearDown() override
    {
        Driver.stop();
        Guest.reset();
        Host.reset();
    }

    void AnswerDialog()
    {
        TDialog* modal = TDialog::GetActiveModal();
        if (!modal || !modal->GetHandle() || modal->GetHandle() == Answered)
            return;
        Answered = modal->GetHandle();
        if (auto* winners = dynamic_cast<TWinners*>(modal)) {
            // Asked only once the host's end has come and agreed.
            AskedAfterTheHostsEnd = Guest->Finished();
            AskedSeat = winners->Seat;
            winners->SetDlgItemText(IDC_WINNERS_NAME, "Gus");
            winners->PostMessage(WM_COMMAND, IDOK);
        } else if (dynamic_cast<THighScores*>(modal)) {
            TableShown = true;
            modal->PostMessage(WM_COMMAND, IDOK);
        }
    }

    bool PumpUntil(const std::function<bool()>& done, int millis = 5000)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(millis);
        while (!done() && std::chrono::steady_clock::now() < until)
            HostGame.PumpOnce();
        return done();
    }

    // One step of the two people: the host's gives up by its bar when it is
    // to move; the guest's chooses the first cell its rules take, once per turn.
    void PlayStep()
    {
        TDispatcher* host = HostGame.Dispatcher;
        if (host->Running && host->CurrentSeat.Value != GuestSeat && !host->Out[host->CurrentSeat.Value - 1])
            host->GiveUpSeatToMove();
        GuestChooses();
    }

    // The guest's person chooses the first cell its rules take, once per turn.
    void GuestChooses()
    {
        TDispatcher* guest = GuestGame.Dispatcher;
        if (!guest->Running || guest->CurrentSeat.Value != GuestSeat || ChosenTurn == guest->Turn)
            return;
        for (int row = 1; row <= GuestGame.Area->Rows; ++row)
            for (int column = 1; column <= GuestGame.Area->Columns; ++column)
                if (guest->IsChoosable(GuestGame.Cell(column, row))) {
                    ChosenTurn = guest->Turn;
                    const TSeatChoice choice{guest->Turn, GuestSeat, column, row};
                    guest->PostMessage(UM_CELLCHOSEN, choice.WParam(), choice.LParam());
                    return;
                }
    }

    TGameHarness HostGame;
    TGameHarness GuestGame;
    TGuestWatcher Watcher;
    std::unique_ptr<TNetHost> Host;
    std::unique_ptr<TNetGuest> Guest;
    int GuestSeat = 0;
    std::optional<uint32_t> ChosenTurn;
    QTimer Driver;
    HWND Answered = nullptr;
    bool AskedAfterTheHostsEnd = false;
    int AskedSeat = -1;
    bool TableShown = false;
};

// The host's person gives up by its bar when it is to move, the guest's
// person plays; whoever ends with the best score wins, a tie included, so the
// guest's person is always among the winners.
TEST_F(GuestResult, TheGuestsWinnerGoesIntoTheGuestsTableAtTheHostsLevelOnceTheHostsEndHasCome)
{
    ASSERT_TRUE(Host->StartGame());
    ASSERT_TRUE(PumpUntil([&] {
        PlayStep();
        return TableShown;
    }, 60000)) << "host running " << HostGame.Dispatcher->Running << ", guest running "
               << GuestGame.Dispatcher->Running << ", guest over " << Guest->Finished()
               << ", guest events" << Watcher.Seen << ", winners asked for seat " << AskedSeat;

    EXPECT_TRUE(AskedAfterTheHostsEnd);
    EXPECT_EQ(AskedSeat, GuestSeat - 1);
    HighScoreTable table;
    ASSERT_TRUE(table.Read(TLumoApplic::HighScoreFile));
    EXPECT_EQ(table.Record[0].Name(), "Gus");
    EXPECT_EQ(table.Record[0].Level(), 3) << "the host's level, not the guest's own";
    EXPECT_EQ(table.Record[1].Name(), "Core");
}

// Runs a loop of its own inside the turn controller's telling of a start or
// a move, as a dialog does that opens there.
class TLoopInside : public TGameObserver {
public:
    explicit TLoopInside(std::function<void()> loop) : Loop(std::move(loop)) {}
    void GameStarted(const TSeatPlan& /*plan*/) override { Loop(); }
    void MoveApplied(const TSeatChoice& /*choice*/, int /*effect*/) override { Loop(); }
    std::function<void()> Loop;
};

// The host's person moves while the guest is still inside its applying of the
// event before (the start, or the guest's own move) with a dialog's loop
// running: the host's move comes in meanwhile and is applied after that
// event, in the host's order, with no fault.
TEST_F(GuestResult, AHostsMoveThatComesWhileALoopRunsInsideAnAppliedEventIsAppliedAfterIt)
{
    TDispatcher* host = HostGame.Dispatcher;
    TDispatcher* guest = GuestGame.Dispatcher;
    const int hostSeat = 3 - GuestSeat;
    bool looped = false;
    uint32_t hostEvents = 0;
    TLoopInside inside([&] {
        if (looped || !host->Running || host->CurrentSeat.Value != hostSeat)
            return;
        looped = true;
        bool posted = false;
        for (int row = 1; row <= HostGame.Area->Rows && !posted; ++row)
            for (int column = 1; column <= HostGame.Area->Columns && !posted; ++column)
                if (host->IsChoosable(HostGame.Cell(column, row))) {
                    const TSeatChoice choice{host->Turn, hostSeat, column, row};
                    host->PostMessage(UM_CELLCHOSEN, choice.WParam(), choice.LParam());
                    posted = true;
                }
        // The dialog is open a while: long enough for the host's move to come.
        const uint32_t before = Host->EventCount();
        PumpUntil([] { return false; }, 300);
        hostEvents = Host->EventCount();
        EXPECT_GT(hostEvents, before) << "the host did not move while the loop ran";
    });
    guest->AddObserver(&inside);
    ASSERT_TRUE(Host->StartGame());
    const bool caughtUp = PumpUntil([&] {
        GuestChooses();
        return looped && Host->EventCount() >= hostEvents && guest->Digest() == host->Digest() &&
               guest->CurrentSeat.Value == host->CurrentSeat.Value;
    });
    guest->RemoveObserver(&inside);
    EXPECT_TRUE(looped);
    EXPECT_TRUE(caughtUp) << "guest events" << Watcher.Seen;
    EXPECT_EQ(Watcher.Seen.find(" " + std::to_string(NetDigestMismatch) + ":"), std::string::npos) << Watcher.Seen;
}

constexpr UINT UM_TESTSOCKET = WM_USER + 61;

// A host spoken by hand: it welcomes every guest, then says what the test
// gives it.
class TScriptedHost : public TWindow {
public:
    // closeFirst: how many secured connections it drops before any hello,
    // as a host whose bound for a stranger ran out on a slow link.
    explicit TScriptedHost(std::string afterWelcome, int closeFirst = 0)
        : TWindow(nullptr), AfterWelcome(std::move(afterWelcome)), CloseFirst(closeFirst)
    {
        Responds(Responses);
        Create();
        Sockets = std::make_unique<TSocketService>(GetHandle(), UM_TESTSOCKET);
        Key = TSocketService::NewKey();
        Sockets->Listen(0, Key);
    }
    ~TScriptedHost() override { Sockets.reset(); }

    void EvSocket(int connection, TSocketEvent event)
    {
        if (event == SocketSecured && ++Connections <= CloseFirst) {
            Sockets->Close(connection);
            return;
        }
        if (event != SocketData)
            return;
        Sockets->Receive(connection);
        TNetMessage welcome;
        welcome.Type = TNetMessageType::Welcome;
        welcome.Token = 7;
        welcome.SeatMask = 2;
        Sockets->Send(connection, NetFrame::EncodeFrame(welcome) + AfterWelcome);
    }
    TInvitation Link() const
    {
        TInvitation link;
        link.Host = "127.0.0.1";
        link.Port = Sockets->ListeningPort();
        link.Secret = Key;
        return link;
    }

    static const TResponseTable<TScriptedHost> Responses;
    std::unique_ptr<TSocketService> Sockets;
    TSocketKey Key{};
    std::string AfterWelcome;
    int CloseFirst;
    int Connections = 0;
};

const TResponseTable<TScriptedHost> TScriptedHost::Responses{{UM_TESTSOCKET, &TScriptedHost::EvSocket}};

// A frame from the host that cannot be read, or that a host never says, ends
// the guest's part with a message; connecting again would only hear it again.
TEST(GuestFaults, AHostsFrameAtFaultEndsTheGuestsPartOnceInsteadOfReconnectingForEver)
{
    TNetMessage move;
    move.Type = TNetMessageType::Move;
    move.Seat = 1, move.Column = 1, move.Row = 1;
    std::string badSeat = NetFrame::EncodeFrame(move);
    badSeat[8] = 9;   // the seat, after length (2), version, type and turn (4)
    TNetMessage hello;
    hello.Type = TNetMessageType::Hello;
    hello.Seats = 1;
    struct Case { const char* Name; std::string Bytes; };
    for (const Case& c : {Case{"a seat out of range", badSeat}, Case{"a guest's hello", NetFrame::EncodeFrame(hello)}}) {
        TGameHarness game;
        TScriptedHost host(c.Bytes);
        TGuestWatcher watcher;
        TNetGuest guest(game.Zone, game.Dispatcher, &watcher);
        ASSERT_TRUE(guest.Join(host.Link(), 1)) << c.Name;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
        while (std::chrono::steady_clock::now() < until)
            game.PumpOnce();
        EXPECT_EQ(host.Connections, 1) << c.Name;
        EXPECT_NE(watcher.Seen.find(" " + std::to_string(NetDigestMismatch) + ":"), std::string::npos)
            << c.Name << ":" << watcher.Seen;
    }
}

// A host that drops a guest in its hello gets tried again, a bounded number
// of times; only then does the guest say that no host answers.
TEST(GuestFaults, AGuestDroppedBeforeItsFirstWelcomeTriesAgainABoundedNumberOfTimes)
{
    struct Case { int Dropped; bool Joins; int Connections; };
    for (const Case& c : {Case{1, true, 2}, Case{99, false, NetTiming::FirstContactTries}}) {
        TGameHarness game;
        TScriptedHost host("", c.Dropped);
        TGuestWatcher watcher;
        TNetGuest guest(game.Zone, game.Dispatcher, &watcher);
        ASSERT_TRUE(guest.Join(host.Link(), 1));
        const std::string unreachable = " " + std::to_string(NetUnreachable) + ":";
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::milliseconds(NetTiming::FirstContactTries * NetTiming::RetryMillis + 3000);
        while (std::chrono::steady_clock::now() < until && !guest.Joined() &&
               watcher.Seen.find(unreachable) == std::string::npos)
            game.PumpOnce();
        EXPECT_EQ(guest.Joined(), c.Joins) << c.Dropped << ":" << watcher.Seen;
        EXPECT_EQ(host.Connections, c.Connections) << c.Dropped;
        EXPECT_EQ(watcher.Seen.find(unreachable) != std::string::npos, !c.Joins) << watcher.Seen;
    }
}

}  // namespace
