/*
 * Runs TLS connections proved by a pre-shared key, both accepted and dialled, and reports their
 * progress to a window as posted messages carrying the connection's id. Accept or Connect creates
 * a socket, Make enters it in the map and wires its signals, and Secured, Read and Ended then move
 * it through its life. The signal handlers hold only the id and look the connection up again, so
 * one that has been dropped is simply not found. Received bytes gather in Unread until the window
 * calls Receive. A connection the window knows of stays in the map after it ends, until Close or
 * CloseAll removes it.
 */
#include "platform/socket_service.h"

#include <map>

#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslPreSharedKeyAuthenticator>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include "platform/window.h"

namespace {

// ECDHE gives each session keys of its own (a key seen later opens no recorded
// game); the pre-shared key proves both ends; ChaCha20-Poly1305 is the one
// AEAD suite TLS 1.2 offers with ECDHE and a PSK. TLS 1.3's PSK mode is not
// reachable through the toolkit's OpenSSL backend of this generation.
constexpr const char* CipherName = "ECDHE-PSK-CHACHA20-POLY1305";
constexpr const char* Identity = "quorvane";

// Leaves cipher untouched when the TLS library lacks the suite. Available uses it as a plain test.
bool FindCipher(QSslCipher& cipher)
{
    for (const QSslCipher& c : QSslConfiguration::supportedCiphers())
        if (c.name() == QLatin1String(CipherName)) {
            cipher = c;
            return true;
        }
    return false;
}

// Ignores FindCipher's result, so it must run only after Available has returned true. Connect
// checks that itself, and accepted sockets exist only after Listen has checked it.
QSslConfiguration PskConfiguration()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    QSslCipher cipher;
    FindCipher(cipher);
    config.setProtocol(QSsl::TlsV1_2);
    config.setCiphers({cipher});
    // No certificates: the key is what each end proves.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    // A ticket carries the session's secrets under a server key that outlives the session, which
    // would undercut the separate keys ECDHE gives.
    config.setSslOption(QSsl::SslOptionDisableSessionTickets, true);
    return config;
}

}  // namespace

class TSocketService::TImpl {
public:
    struct TConnection {
        QSslSocket* Socket = nullptr;
        QTimer* Deadline = nullptr;
        // Decrypted bytes the window has not fetched yet, at most MaxUnread of them.
        std::string Unread;
        // A SocketData message is on its way or not yet answered by Receive; no second one is
        // posted meanwhile.
        bool DataPosted = false;
        bool Secured = false;
        bool Accepted = false;   // made by the listener
        // Set once and never cleared. The entry may live on after it, so that Receive can still
        // hand out the last bytes.
        bool Ended = false;
        bool ReachedPeer = false;   // the TCP connection was made
        // Counts encrypted bytes written, so TLS overhead is included and received bytes are not.
        std::uint64_t Wire = 0;
    };

    // Takes the bare descriptor from the toolkit, so Accept can turn a connection away before any
    // socket object is built for it.
    class TServer : public QTcpServer {
    public:
        explicit TServer(TImpl* owner) : Owner(owner) {}
        void incomingConnection(qintptr descriptor) override { Owner->Accept(descriptor); }
        TImpl* Owner;
    };

    TImpl(HWND window, UINT msg) : Window(window), Msg(msg) {}
    ~TImpl() { CloseAll(); }

    // Posting rather than calling keeps the window's handler out of the socket signal being
    // served, where it might close that very socket.
    void Post(int id, TSocketEvent event) { PostMessage(Window, Msg, WPARAM(id), event); }

    // Map entries do not move when others come or go, so the pointer holds until this id is
    // dropped.
    TConnection* Find(int id)
    {
        auto found = Connections.find(id);
        return found == Connections.end() ? nullptr : &found->second;
    }

    // Connections of the listener still in their handshake, from one peer
    // address or (null) from anywhere.
    int PendingCount(const QHostAddress* from = nullptr) const
    {
        int pending = 0;
        for (const auto& entry : Connections) {
            const TConnection& c = entry.second;
            // By default isEqual treats an IPv4 address and its IPv4-mapped IPv6 form as the same
            // peer.
            if (c.Accepted && !c.Secured && !c.Ended && (!from || c.Socket->peerAddress().isEqual(*from)))
                ++pending;
        }
        return pending;
    }

    // Enters the socket under a new id and sets up everything the handshake needs, so it must run
    // before encryption starts. The deadline covers the time until Secured stops it; running out
    // counts as an ending like any other.
    int Make(QSslSocket* socket, const TSocketKey& key, bool accepted, int deadlineMillis)
    {
        const int id = NextId++;
        TConnection& c = Connections[id];
        c.Socket = socket;
        c.Accepted = accepted;
        socket->setSslConfiguration(PskConfiguration());
        // A copy of the key, which the handler below keeps for itself, so the caller's key need
        // not outlive this call.
        const QByteArray psk(reinterpret_cast<const char*>(key.data()), int(key.size()));
        QObject::connect(socket, &QSslSocket::preSharedKeyAuthenticationRequired,
                         [psk](QSslPreSharedKeyAuthenticator* auth) {
                             auth->setIdentity(Identity);
                             auth->setPreSharedKey(psk);
                         });
        QObject::connect(socket, &QAbstractSocket::connected, [this, id] {
            if (TConnection* c = Find(id))
                c->ReachedPeer = true;
        });
        QObject::connect(socket, &QSslSocket::encrypted, [this, id] { Secured(id); });
        QObject::connect(socket, &QSslSocket::readyRead, [this, id] { Read(id); });
        QObject::connect(socket, &QSslSocket::encryptedBytesWritten, [this, id](qint64 n) {
            if (TConnection* c = Find(id))
                c->Wire += std::uint64_t(n);
        });
        // An error and a disconnect often come together; the Ended flag lets only the first one
        // count.
        QObject::connect(socket, &QAbstractSocket::errorOccurred, [this, id](QAbstractSocket::SocketError) { Ended(id); });
        QObject::connect(socket, &QAbstractSocket::disconnected, [this, id] { Ended(id); });
        // The socket owns the timer, which goes with it in Drop.
        c.Deadline = new QTimer(socket);
        c.Deadline->setSingleShot(true);
        QObject::connect(c.Deadline, &QTimer::timeout, [this, id] { Ended(id); });
        c.Deadline->start(deadlineMillis);
        return id;
    }

    void Accept(qintptr descriptor)
    {
        // Strangers that have not proved the key get no more room than this,
        // and one turned away costs no more than its close.
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        QHostAddress peer;
        if (getpeername(int(descriptor), reinterpret_cast<sockaddr*>(&address), &length) == 0)
            peer.setAddress(reinterpret_cast<const sockaddr*>(&address));
        // The newcomer is not yet in the map, so reaching a limit already means there is no room
        // for it.
        if (PendingCount() >= MaxPending || PendingCount(&peer) >= MaxPendingPerPeer) {
            ++RefusedCount;
            ::close(int(descriptor));
            return;
        }
        auto* socket = new QSslSocket;
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        Make(socket, ListenKey, true, HandshakeMillis);
        socket->startServerEncryption();
        // Only now is the new connection counted, and it may have taken the last place.
        Room();
    }

    // With every room taken, new connections wait in the system's queue
    // instead of being taken only to be closed: strangers that come back at
    // once cost this thread nothing while the room is full.
    void Room()
    {
        if (!Server)
            return;
        if (PendingCount() >= MaxPending)
            Server->pauseAccepting();
        else
            Server->resumeAccepting();
    }

    // The handshake succeeded, so the deadline no longer applies and an accepted connection frees
    // its pending place. SocketSecured is posted before Read so that the window hears of the
    // connection before its data. Read is called here because it ignores bytes until Secured is
    // set, and some may have come already.
    void Secured(int id)
    {
        TConnection* c = Find(id);
        if (!c || c->Ended)
            return;
        c->Secured = true;
        c->Deadline->stop();
        Room();
        Post(id, SocketSecured);
        Read(id);
    }

    void Read(int id)
    {
        TConnection* c = Find(id);
        if (!c || !c->Secured || c->Ended)
            return;
        const QByteArray bytes = c->Socket->readAll();
        if (bytes.isEmpty())
            return;
        // A peer that sends faster than the window reads is cut off instead of filling memory. The
        // new bytes are lost, but those already in Unread can still be received.
        if (c->Unread.size() + std::size_t(bytes.size()) > MaxUnread) {
            c->Socket->abort();
            Ended(id);
            return;
        }
        c->Unread.append(bytes.constData(), std::size_t(bytes.size()));
        // Three reads of 100 bytes before the window reacts post one SocketData, and its Receive
        // gets all 300.
        if (!c->DataPosted) {
            c->DataPosted = true;
            Post(id, SocketData);
        }
    }

    // The one way a connection ends: it says so once, and its socket goes
    // when the toolkit is done with it (we may be inside one of its signals).
    void Ended(int id)
    {
        TConnection* c = Find(id);
        if (!c || c->Ended)
            return;
        // Takes what had arrived before the end, since abort discards it. Its SocketData is posted
        // ahead of SocketClosed.
        if (c->Secured && c->Socket->bytesAvailable() > 0)
            Read(id);
        // Read may have ended the connection itself by going over MaxUnread.
        if (c->Ended)
            return;
        // Set before abort, whose disconnected signal can call this method again.
        c->Ended = true;
        c->Deadline->stop();
        const bool wasSecured = c->Secured;
        const bool reachedPeer = c->ReachedPeer;
        const bool refused = c->Socket->error() == QAbstractSocket::ConnectionRefusedError;
        c->Socket->abort();
        if (c->Accepted) {
            if (!wasSecured) {
                // Never told of: it goes without a word.
                ++RefusedCount;
                // The window has no id with which to close this one, so it is removed here. The
                // entry c points to is gone afterwards.
                Drop(id);
                Room();
                return;
            }
            Post(id, SocketClosed);
            return;
        }
        // For a dialled connection the furthest stage reached picks the event: a wrong key, or a
        // deadline passed after TCP connected, gives SocketAuthFailed, while a deadline passed
        // before that gives SocketUnreachable.
        Post(id, wasSecured    ? SocketClosed
                 : reachedPeer ? SocketAuthFailed
                 : refused     ? SocketNoListener
                               : SocketUnreachable);
    }

    // Removes a connection without posting anything. The entry goes first and the signals are cut
    // next, so abort reaches no handler, and a late timeout finds no id. Deletion is deferred
    // because a signal of this socket may still be running.
    void Drop(int id)
    {
        auto found = Connections.find(id);
        if (found == Connections.end())
            return;
        QSslSocket* socket = found->second.Socket;
        Connections.erase(found);
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
    }

    // Ends the listening too. Each Drop erases the first entry, so the loop runs until the map is
    // empty.
    void CloseAll()
    {
        while (!Connections.empty())
            Drop(Connections.begin()->first);
        Server.reset();
    }

    HWND Window;
    UINT Msg;
    // Null while not listening.
    std::unique_ptr<TServer> Server;
    TSocketKey ListenKey{};
    std::map<int, TConnection> Connections;
    // Starts at 1 because Connect returns 0 for failure. Ids are not reused, so a message still
    // queued for a closed connection cannot be taken for a newer one.
    int NextId = 1;
    // Counts connections turned away at the limits and accepted ones that ended before they were
    // secured.
    int RefusedCount = 0;
};

TSocketService::TSocketService(HWND window, UINT msg) : Impl(std::make_unique<TImpl>(window, msg)) {}

// Defaulted here, where TImpl is complete, as unique_ptr needs to delete it.
TSocketService::~TSocketService() = default;

bool TSocketService::Available()
{
    QSslCipher cipher;
    return QSslSocket::supportsSsl() && FindCipher(cipher);
}

// Fails when already listening, when the cipher is missing or when the port cannot be bound, and
// then changes nothing: the new server is kept only once it listens.
bool TSocketService::Listen(std::uint16_t port, const TSocketKey& key)
{
    if (Impl->Server || !Available())
        return false;
    auto server = std::make_unique<TImpl::TServer>(Impl.get());
    if (!server->listen(QHostAddress::Any, port))
        return false;
    Impl->ListenKey = key;
    Impl->Server = std::move(server);
    return true;
}

TSocketKey TSocketService::NewKey()
{
    TSocketKey key{};
    // Four words give 16 bytes, the longest key this can fill. Byte 5 is taken from words[1],
    // shifted right by 8.
    std::uint32_t words[4];
    // The system generator reads the kernel's random source, made for keys.
    QRandomGenerator::system()->fillRange(words);
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = std::uint8_t(words[i / 4] >> (8 * (i % 4)));
    return key;
}

// Takes the first IPv4 address on an interface that is up, running and not loopback, in the order
// the system lists them, and falls back to the loopback address.
std::string TSocketService::MachineAddress()
{
    for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
        const auto flags = face.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : face.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return entry.ip().toString().toStdString();
    }
    return "127.0.0.1";
}

std::uint16_t TSocketService::ListeningPort() const { return Impl->Server ? Impl->Server->serverPort() : 0; }

// Connections already accepted go on, as their sockets do not belong to the server.
void TSocketService::StopListening() { Impl->Server.reset(); }

// Returns at once with an id, or 0 without TLS support; the outcome comes later as a message. One
// deadline spans both the TCP connection and the handshake.
int TSocketService::Connect(const std::string& host, std::uint16_t port, const TSocketKey& key)
{
    if (!Available())
        return 0;
    auto* socket = new QSslSocket;
    const int id = Impl->Make(socket, key, false, ConnectMillis + HandshakeMillis);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->connectToHostEncrypted(QString::fromStdString(host), port);
    return id;
}

// True means the toolkit took all the bytes for sending, not that the peer has them.
bool TSocketService::Send(int connection, std::string_view bytes)
{
    TImpl::TConnection* c = Impl->Find(connection);
    if (!c || !c->Secured || c->Ended)
        return false;
    return c->Socket->write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

// Clearing DataPosted lets the next bytes post a new message. The result is a piece of a stream,
// which may hold part of a message or several, and is empty for an unknown id.
std::string TSocketService::Receive(int connection)
{
    TImpl::TConnection* c = Impl->Find(connection);
    if (!c)
        return {};
    c->DataPosted = false;
    std::string bytes;
    bytes.swap(c->Unread);
    return bytes;
}

// Also releases a connection that has already ended. No SocketClosed follows, since Drop cuts the
// signals.
void TSocketService::Close(int connection)
{
    if (TImpl::TConnection* c = Impl->Find(connection)) {
        // What was sent last (a refusal) still goes out before the close.
        if (c->Secured && !c->Ended)
            c->Socket->flush();
        Impl->Drop(connection);
    }
}

void TSocketService::CloseAll() { Impl->CloseAll(); }

std::uint64_t TSocketService::BytesOnWire(int connection) const
{
    TImpl::TConnection* c = Impl->Find(connection);
    return c ? c->Wire : 0;
}

int TSocketService::Refused() const { return Impl->RefusedCount; }

int TSocketService::Pending() const { return Impl->PendingCount(); }
