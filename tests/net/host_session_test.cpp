/*
 * Runs a listening TNetHost against hand-driven guests over loopback connections and checks what
 * each of them receives. The fixture lays out the board, lets the host listen on a free port,
 * reads the host's own link back and joins one guest, so a test starts with the remote seat taken
 * and the game not yet started. Sockets and host notices arrive as window messages, so waiting
 * means pumping events until a condition holds. The frames a guest has recorded are the evidence,
 * and their count gives the event number its next choice must carry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/game_area.h"
#include "board/lumo_cell.h"
#include "net/frame_stream.h"
#include "net/invitation.h"
#include "net/net_events.h"
#include "net/net_host.h"
#include "platform/socket_service.h"
#include "rules/dispatcher.h"
#include "screen/work_zone.h"
#include "tests/board/game_harness.h"
#include "tests/support/gui_helpers.h"

namespace {

// The socket service is given this number and the response table maps it to EvSocket; the two uses
// must agree or no socket event reaches the guest.
constexpr UINT UM_TESTSOCKET = WM_USER + 60;

// A guest spoken by hand: whatever frames (or bytes) the test sends, and
// every frame the host sends back.
class TScriptedGuest : public TWindow {
public:
    // Without a key the link's own secret is used; a test passes another key to make the handshake
    // fail. The window is created before the socket service because the service needs its handle.
    TScriptedGuest(const TInvitation& link, const TSocketKey* key = nullptr) : TWindow(nullptr)
    {
        Responds(Responses);
        Create();
        Sockets = std::make_unique<TSocketService>(GetHandle(), UM_TESTSOCKET);
        Connection = Sockets->Connect(link.Host, link.Port, key ? *key : link.Secret);
    }
    // Members are destroyed in reverse order of declaration, so without this the stream and the
    // frames would go before the service whose events fill them.
    ~TScriptedGuest() override { Sockets.reset(); }

    // The bytes are read whatever the event is, so a Refuse frame sent just before the host closes
    // is still recorded. The flags are set and not cleared, which lets a test look at them later.
    void EvSocket(int connection, TSocketEvent event)
    {
        if (connection != Connection)
            return;
        if (event == SocketSecured)
            Secured = true;
        if (event == SocketAuthFailed)
            AuthFailed = true;
        if (event == SocketClosed)
            Closed = true;
        Stream.Append(Sockets->Receive(connection));
        // One read can bring several frames or a part of one. The loop stops at the first result
        // that is not Complete, and Stream is a member so that a later read can finish a split
        // frame.
        for (NetFrame::TDecoded d = Stream.Next(); d.Result == NetFrame::TDecode::Complete; d = Stream.Next())
            Frames.push_back(d.Message);
    }

    void Send(const TNetMessage& message) { Sockets->Send(Connection, NetFrame::EncodeFrame(message)); }
    void SendBytes(const std::string& bytes) { Sockets->Send(Connection, bytes); }
    // The defaults make the hello of a newcomer. To resume, held goes into Turn: as events are
    // numbered from 0, the count a guest holds is also the number of the first one it lacks.
    void Hello(int seats, uint64_t token = 0, uint16_t game = 0, uint32_t held = 0)
    {
        TNetMessage hello;
        hello.Type = TNetMessageType::Hello;
        hello.Seats = uint8_t(seats), hello.Token = token, hello.Game = game, hello.Turn = held;
        Send(hello);
    }
    void Leave() { Sockets->Close(Connection); }

    // The pointer leads into Frames, which may reallocate when another frame comes in. Use it or
    // copy the message before pumping events again; null means no such frame has come.
    const TNetMessage* First(TNetMessageType type) const
    {
        for (const TNetMessage& m : Frames)
            if (m.Type == type)
                return &m;
        return nullptr;
    }
    // The events of the game, in the order they came.
    std::vector<TNetMessage> Events() const
    {
        // The range test relies on the enumerators from Start to End standing together. Choice is
        // left out because it travels from guest to host and must not count in the numbering that
        // Next builds on.
        std::vector<TNetMessage> events;
        for (const TNetMessage& m : Frames)
            if (m.Type >= TNetMessageType::Start && m.Type <= TNetMessageType::End && m.Type != TNetMessageType::Choice)
                events.push_back(m);
        return events;
    }

    static const TResponseTable<TScriptedGuest> Responses;
    std::unique_ptr<TSocketService> Sockets;
    int Connection = 0;
    TFrameStream Stream;
    std::vector<TNetMessage> Frames;
    bool Secured = false, AuthFailed = false, Closed = false;
    uint32_t Base = 0;   // the number of the first event it gets (what it held when it said hello)
    // A guest that came back holding 3 events and has received 2 since gives 3 + 2 = 5, although
    // Events holds just those 2.
    uint32_t Next() const { return Base + uint32_t(Events().size()); }
};

const TResponseTable<TScriptedGuest> TScriptedGuest::Responses{{UM_TESTSOCKET, &TScriptedGuest::EvSocket}};

// The window the host tells what happens.
class TNetWatcher : public TWindow {
public:
    TNetWatcher() : TWindow(nullptr)
    {
        Responds(Responses);
        Create();
    }
    // Events pile up for the whole test, so Saw tells that something happened at some time, not
    // that it happened again. Waiting for a second occurrence of the same event would return at
    // once.
    void EvNet(WPARAM event, LPARAM detail) { Seen.push_back({event, detail}); }
    bool Saw(WPARAM event) const
    {
        for (const auto& e : Seen)
            if (e.first == event)
                return true;
        return false;
    }
    static const TResponseTable<TNetWatcher> Responses;
    std::vector<std::pair<WPARAM, LPARAM>> Seen;
};

const TResponseTable<TNetWatcher> TNetWatcher::Responses{{UM_NETEVENT, &TNetWatcher::EvNet}};

// A host of a 5 x 7 game of two seats, one its computer player's, one remote,
// with a guest that has taken the remote seat.
class HostSession : public ::testing::Test {
protected:
    // The board's size and player counts are set before BuildBoard uses them, and Listen comes
    // before Link because the link carries the port obtained. A failed ASSERT here makes the
    // framework skip the test's body.
    void SetUp() override
    {
        Game.Area->Rows = 5;
        Game.Area->Columns = 7;
        Game.Area->HumanPlayers = 1;
        Game.Area->ComputerPlayers = 1;
        Game.Dispatcher->Level = 1;
        Game.Area->BuildBoard();
        Game.Dispatcher->ResetPanel();
        Host = std::make_unique<TNetHost>(Game.Zone, Game.Dispatcher, &Watcher);
        ASSERT_TRUE(Host->Listen(0));
        ASSERT_TRUE(Host->SetRemoteSeats(1));
        ASSERT_TRUE(ParseInvitation(Host->Link("127.0.0.1"), Link));
        Guest = Join();
        // The guest's Welcome and the watcher's notice travel by different ways and may come in
        // either order, so both are awaited.
        ASSERT_TRUE(Until([&] { return Guest->First(TNetMessageType::Welcome) && Watcher.Saw(NetSeatsTaken); }));
        const TNetMessage& welcome = *Guest->First(TNetMessageType::Welcome);
        Token = welcome.Token;
        ASSERT_EQ(welcome.SeatMask, Host->RemoteMask());
        // Bit n - 1 of the mask stands for seat n: mask 1 is seat 1, mask 2 is seat 2.
        Remote = welcome.SeatMask == 1 ? 1 : 2;
    }
    void TearDown() override
    {
        // The guest goes first, then the host, while the game and the watcher it was given
        // pointers to still exist.
        Guest.reset();
        Host.reset();
    }

    // With a key the guest is returned at once, since a wrong one would never become Secured and
    // the wait would run out. With hello false the connection is secured but silent, so the test
    // chooses the first frame. EXPECT is used because ASSERT cannot stand in a function that
    // returns a value.
    std::unique_ptr<TScriptedGuest> Join(const TSocketKey* key = nullptr, bool hello = true)
    {
        auto guest = std::make_unique<TScriptedGuest>(Link, key);
        if (key)
            return guest;
        EXPECT_TRUE(Until([&] { return guest->Secured; }));
        if (hello)
            guest->Hello(1);
        return guest;
    }
    bool Until(const std::function<bool()>& done, int millis = 5000)
    {
        return testsupport::PumpUntil(done, millis);
    }
    // Waits until the remote seat is to move, then chooses the first cell the
    // rules take for it, as its guest would; the cell chosen.
    std::pair<int, int> PlayRemoteTurn(TScriptedGuest& guest)
    {
        // Besides the seat being to move, the guest must have caught up with the host. A choice
        // carries the number of the event it would become, so one sent by a guest that lags would
        // count as stale and be dropped.
        EXPECT_TRUE(Until([&] {
            return Game.Dispatcher->Running && Game.Dispatcher->CurrentSeat.Value == Remote &&
                   guest.Next() == Host->EventCount();
        }));
        // Cells are numbered from 1 and scanned row by row on the host's own board, so the choice
        // is one the rules accept at that moment. The {0, 0} of the failing case therefore matches
        // no cell.
        for (int row = 1; row <= Game.Area->Rows; ++row)
            for (int column = 1; column <= Game.Area->Columns; ++column)
                if (Game.Dispatcher->IsChoosable(Game.Cell(column, row))) {
                    TNetMessage choice;
                    choice.Type = TNetMessageType::Choice;
                    choice.Turn = guest.Next();
                    choice.Seat = uint8_t(Remote), choice.Column = uint8_t(column), choice.Row = uint8_t(row);
                    guest.Send(choice);
                    return {column, row};
                }
        ADD_FAILURE() << "no cell for the remote seat";
        return {0, 0};
    }
    // Whether a move of the remote seat at the cell came at or after event from.
    bool HasMove(const TScriptedGuest& guest, std::size_t from, std::pair<int, int> cell) const
    {
        // The start is an index into the guest's own list, not an event number; for a guest that
        // came back the two differ by Base.
        const auto events = guest.Events();
        for (std::size_t i = from; i < events.size(); ++i)
            if (events[i].Type == TNetMessageType::Move && events[i].Seat == Remote &&
                events[i].Column == cell.first && events[i].Row == cell.second)
                return true;
        return false;
    }
    // With from 3 the numbers must run 3, 4, 5; a repeated event shows as well as a missing one.
    // An empty list passes, so this alone does not prove that anything arrived.
    static bool Contiguous(const std::vector<TNetMessage>& events, uint32_t from)
    {
        for (std::size_t i = 0; i < events.size(); ++i)
            if (events[i].Turn != from + i)
                return false;
        return true;
    }

    TGameHarness Game;
    TNetWatcher Watcher;
    std::unique_ptr<TNetHost> Host;
    TInvitation Link;
    std::unique_ptr<TScriptedGuest> Guest;
    uint64_t Token = 0;
    int Remote = 0;
};

TEST_F(HostSession, TheGuestGetsTheStartAndItsChoicesComeBackAsTheHostsMoves)
{
    ASSERT_TRUE(Host->StartGame());
    ASSERT_TRUE(Until([&] { return Guest->First(TNetMessageType::Start); }));
    const TNetMessage start = *Guest->First(TNetMessageType::Start);
    EXPECT_EQ(start.Turn, 0u);
    EXPECT_EQ(start.Rows, 5);
    EXPECT_EQ(start.Columns, 7);
    EXPECT_EQ(start.SeatCount, 2);
    EXPECT_EQ(start.SeatMask, 1 << (Remote - 1));
    // The guest holds the one remote seat there is, so its own mask and the mask of all remote
    // seats are equal.
    EXPECT_EQ(start.RemoteMask, start.SeatMask);
    for (int seat = 1; seat <= 2; ++seat) {
        int column = 0, row = 0;
        Game.Area->StartCorner(seat, column, row);
        EXPECT_EQ(start.Corners[seat - 1][0], column);
        EXPECT_EQ(start.Corners[seat - 1][1], row);
    }

    for (int turn = 0; turn < 3; ++turn) {
        // Taken before the turn is played, so that an earlier move cannot satisfy the wait for
        // this one.
        const std::size_t from = Guest->Events().size();
        const auto cell = PlayRemoteTurn(*Guest);
        ASSERT_TRUE(Until([&] { return HasMove(*Guest, from, cell); })) << "turn " << turn;
        EXPECT_TRUE(Game.Cell(cell.first, cell.second)->HasLumoOf(Remote) ||
                    Game.Cell(cell.first, cell.second)->OwnerSet);
    }
    const auto events = Guest->Events();
    EXPECT_TRUE(Contiguous(events, 0));
    EXPECT_FALSE(Guest->Closed);
}

// A frame that is wrong closes the connection it came on, and the game, the
// guest and the listening go on.
TEST_F(HostSession, AFaultyFrameClosesOnlyItsOwnConnection)
{
    ASSERT_TRUE(Host->StartGame());
    TNetMessage otherVersionHello;
    otherVersionHello.Type = TNetMessageType::Hello, otherVersionHello.Seats = 1;
    std::string newer = NetFrame::EncodeFrame(otherVersionHello);
    // The version sits in the third byte of an encoded frame. Changing just that byte leaves an
    // otherwise valid hello, so the version alone is what the host can object to.
    newer[2] = char(NetFrame::Version + 1);
    TNetMessage move;
    move.Type = TNetMessageType::Move, move.Seat = 1, move.Column = 1, move.Row = 1;
    struct TCase {
        const char* What;
        std::string Bytes;
    };
    // The literals hold zero bytes, which would end a plain C string; hence the explicit lengths.
    const TCase cases[] = {
        {"a length over the bound", std::string("\x01\x00", 2) + std::string(256, 'x')},
        {"an unknown type", std::string("\x00\x02\x01\x63", 4)},
        {"a hello asking for no seat", std::string("\x00\x11\x01\x01\x00", 5) + std::string(15, '\0')},
        {"a game message before hello", NetFrame::EncodeFrame(move)},
        {"a hello of a later version", newer},
    };
    for (const TCase& c : cases) {
        // Joined without a hello, so the bytes under test are the first the host gets from this
        // connection.
        auto stranger = Join(nullptr, false);
        stranger->SendBytes(c.Bytes);
        ASSERT_TRUE(Until([&] { return stranger->Closed; })) << c.What;
        if (std::string(c.What) == "a hello of a later version") {
            ASSERT_NE(stranger->First(TNetMessageType::Refuse), nullptr);
            EXPECT_EQ(stranger->First(TNetMessageType::Refuse)->Reason, TNetRefusal::Version);
        }
        EXPECT_FALSE(Guest->Closed) << c.What;
        EXPECT_EQ(Host->Connections(), 1) << c.What;
        EXPECT_EQ(Game.Dispatcher->Running, 1) << c.What;
    }
    EXPECT_FALSE(Watcher.Saw(NetGuestWaiting));

    // The guest itself speaking out of turn: a choice for the host's seat.
    TNetMessage choice;
    choice.Type = TNetMessageType::Choice;
    choice.Turn = uint32_t(Guest->Events().size());
    // 3 - Remote is the other seat: 2 for 1, 1 for 2. The turn is the guest's own count, so the
    // choice is wrong for its seat and not for being stale, which would leave the connection open.
    choice.Seat = uint8_t(3 - Remote), choice.Column = 1, choice.Row = 1;
    Guest->Send(choice);
    ASSERT_TRUE(Until([&] { return Guest->Closed; }));
    ASSERT_TRUE(Until([&] { return Watcher.Saw(NetGuestWaiting); }));
    EXPECT_EQ(Game.Dispatcher->Running, 1);
    EXPECT_NE(Host->Port(), 0) << "still listening";
}

TEST_F(HostSession, AWrongSecretIsRefusedAndTheGameGoesOnUntouched)
{
    ASSERT_TRUE(Host->StartGame());
    ASSERT_TRUE(Until([&] { return Guest->First(TNetMessageType::Start); }));
    const std::size_t events = Guest->Events().size();
    TSocketKey wrong = Link.Secret;
    // One flipped bit is enough: a key that is nearly right must fail like any other.
    wrong[0] ^= 1;
    auto stranger = Join(&wrong);
    ASSERT_TRUE(Until([&] { return stranger->AuthFailed; }));
    EXPECT_FALSE(stranger->Secured);
    EXPECT_TRUE(stranger->Frames.empty());
    EXPECT_EQ(Host->RefusedConnections(), 1);
    EXPECT_EQ(Host->Connections(), 1);
    EXPECT_FALSE(Guest->Closed);
    PlayRemoteTurn(*Guest);
    ASSERT_TRUE(Until([&] { return Guest->Events().size() > events; }));
}

// A guest that drops and comes back with its token gets exactly the events it
// had not had, and plays on; one that lost everything gets the whole game.
TEST_F(HostSession, AGuestThatComesBackGetsWhatItMissedOnce)
{
    ASSERT_TRUE(Host->StartGame());
    PlayRemoteTurn(*Guest);
    // Waiting for three events makes the guest hold more than the Start, so the resume below
    // begins in the middle of the game.
    ASSERT_TRUE(Until([&] { return Guest->Events().size() >= 3; }));
    const uint32_t held = uint32_t(Guest->Events().size());
    Guest->Leave();
    ASSERT_TRUE(Until([&] { return Watcher.Saw(NetGuestWaiting); }));
    // The computer player moves meanwhile: the remote seat is to move again.
    ASSERT_TRUE(Until([&] { return Game.Dispatcher->CurrentSeat.Value == Remote; }));

    auto back = Join(nullptr, false);
    back->Hello(1, Token, 1, held);
    // Events holds just what came on this connection; Base brings Next, and with it the turn of
    // the next choice, back in line with the host's numbering.
    back->Base = held;
    ASSERT_TRUE(Until([&] { return back->First(TNetMessageType::Welcome) && Watcher.Saw(NetGuestBack); }));
    // The Welcome tells how many events the host has. If that is 5 and the guest held 3, exactly
    // two must follow, numbered 3 and 4.
    const uint32_t hostHas = back->First(TNetMessageType::Welcome)->Turn;
    ASSERT_TRUE(Until([&] { return back->Events().size() == hostHas - held; }));
    EXPECT_TRUE(Contiguous(back->Events(), held)) << "from where it stood, none twice";
    EXPECT_EQ(back->First(TNetMessageType::Welcome)->SeatMask, 1 << (Remote - 1));

    // It plays on: its choice names the event it would become.
    const std::size_t from = back->Events().size();
    const auto [column, row] = PlayRemoteTurn(*back);
    ASSERT_TRUE(Until([&] { return HasMove(*back, from, {column, row}); }));
    // The same turn number again is from before the move it made: dropped, and
    // the connection stays.
    const std::size_t before = back->Events().size();
    TNetMessage stale;
    stale.Type = TNetMessageType::Choice;
    // This is where Next stood just before the choice was played.
    stale.Turn = held + uint32_t(from);
    stale.Seat = uint8_t(Remote), stale.Column = uint8_t(column), stale.Row = uint8_t(row);
    back->Send(stale);
    // The condition is never met, so this pumps for the full 200 ms and gives a wrong closing time
    // to show itself.
    testsupport::PumpUntil([] { return false; }, 200);
    EXPECT_FALSE(back->Closed);
    EXPECT_GE(back->Events().size(), before);

    // A restarted guest has no token: it takes the seats that wait, with the whole game.
    back->Leave();
    // The host must have noticed the leaving first; while it still counts the old connection, the
    // seat is not waiting for anyone.
    ASSERT_TRUE(Until([&] { return Host->Connections() == 0; }));
    auto restarted = Join();
    ASSERT_TRUE(Until([&] { return restarted->First(TNetMessageType::Welcome); }));
    const uint32_t all = restarted->First(TNetMessageType::Welcome)->Turn;
    ASSERT_TRUE(Until([&] { return restarted->Events().size() >= all; }));
    EXPECT_TRUE(Contiguous(restarted->Events(), 0));
    EXPECT_EQ(restarted->Events().front().Type, TNetMessageType::Start);
}

TEST_F(HostSession, AfterTheGracePeriodTheGuestsSeatsAreGivenUp)
{
    // Set before the guest leaves and kept short, so the test does not sit through the host's
    // normal grace period.
    Host->SetGraceMillis(300);
    ASSERT_TRUE(Host->StartGame());
    ASSERT_TRUE(Until([&] { return Guest->First(TNetMessageType::Start); }));
    Guest->Leave();
    ASSERT_TRUE(Until([&] { return Watcher.Saw(NetGuestGaveUp); }));
    EXPECT_EQ(Game.Dispatcher->GaveUp[Remote - 1], 1);
    // Two seats, one given up: the game is over.
    ASSERT_TRUE(Until([&] { return Game.Dispatcher->Running == 0; }));

    auto late = Join(nullptr, false);
    // This token would have resumed the game during the grace period; once the seat is given up it
    // must be refused as unknown.
    late->Hello(1, Token, 1, 1);
    ASSERT_TRUE(Until([&] { return late->Closed; }));
    ASSERT_NE(late->First(TNetMessageType::Refuse), nullptr);
    EXPECT_EQ(late->First(TNetMessageType::Refuse)->Reason, TNetRefusal::UnknownToken);
}

TEST_F(HostSession, ASecondGuestFindsNoSeatLeft)
{
    // The fixture's guest already holds the single remote seat, so this hello for one seat cannot
    // be met.
    auto second = Join();
    ASSERT_TRUE(Until([&] { return second->Closed; }));
    ASSERT_NE(second->First(TNetMessageType::Refuse), nullptr);
    EXPECT_EQ(second->First(TNetMessageType::Refuse)->Reason, TNetRefusal::Full);
    EXPECT_FALSE(Guest->Closed);
}

}  // namespace
