#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/win_types.h"

// TCP connections encrypted and authenticated with TLS by a pre-shared key,
// with the shape of the old asynchronous sockets: each event is a message
// posted to a window, in order, in the one UI thread; no call blocks.
//
// Nothing reaches the caller before the peer has proved the key: a listener
// tells of a connection only once its TLS handshake is done. Connections
// still in their handshake are capped (MaxPending, and MaxPendingPerPeer from
// one address, so one stranger cannot fill the room; the rest are closed at
// once) and closed after HandshakeMillis, so strangers cannot hold the host's
// resources or time. Closing the service (or destroying it) closes every
// connection and stops listening.
//
// The message: wParam the connection id, lParam a TSocketEvent.
enum TSocketEvent : LPARAM {
    SocketSecured = 1,     // authenticated: listener side a new connection, connecting side the one asked for
    SocketData = 2,        // bytes wait; Receive takes them (posted once until they are taken)
    SocketClosed = 3,      // the connection is gone (peer closed, network error, or its bound overrun)
    SocketAuthFailed = 4,  // connecting side: the peer answered but the handshake failed (another key)
    SocketUnreachable = 5, // connecting side: no connection could be made (no route, timeout)
    SocketNoListener = 6,  // connecting side: the machine answered that nothing listens on the port
};

using TSocketKey = std::array<std::uint8_t, 16>;

class TSocketService {
public:
    static constexpr int MaxPending = 16;
    static constexpr int MaxPendingPerPeer = 4;
    static constexpr int HandshakeMillis = 4000;
    static constexpr int ConnectMillis = 5000;
    // What may wait unread on one connection; a peer that far ahead is at fault.
    static constexpr std::size_t MaxUnread = 1 << 16;

    // Events go to window with message msg.
    TSocketService(HWND window, UINT msg);
    ~TSocketService();
    TSocketService(const TSocketService&) = delete;
    TSocketService& operator=(const TSocketService&) = delete;

    // Listens on every address of the machine (IPv4 and IPv6) for connections
    // that prove key. port 0 takes any free port. False when it cannot listen
    // (port taken, TLS not available); one listener at a time.
    bool Listen(std::uint16_t port, const TSocketKey& key);
    std::uint16_t ListeningPort() const;   // 0 when not listening
    void StopListening();

    // Starts a connection to host (a name or an address); its outcome comes as
    // SocketSecured, SocketAuthFailed or SocketUnreachable. Returns its id (> 0),
    // or 0 when TLS is not available here.
    int Connect(const std::string& host, std::uint16_t port, const TSocketKey& key);

    // Queues bytes on a secured connection; false when it is not one.
    bool Send(int connection, std::string_view bytes);
    // Takes every byte received so far (also after SocketClosed, the last ones).
    std::string Receive(int connection);
    // Closes at once, without a SocketClosed; the id is never used again.
    void Close(int connection);
    void CloseAll();

    // Bytes written to the network on the connection so far, TLS records
    // included (the benchmarks' bytes per move).
    std::uint64_t BytesOnWire(int connection) const;
    // Connections refused since the service was made: handshakes that failed,
    // timed out, or found the pending cap full.
    int Refused() const;
    int Pending() const;

    // Whether this machine's TLS library offers the cipher we speak.
    static bool Available();
    // A fresh key from the system's cryptographic random source.
    static TSocketKey NewKey();
    // An address other machines may reach this one at: the first IPv4 address
    // of an interface that is up and not the loopback, else 127.0.0.1.
    static std::string MachineAddress();

    class TImpl;
private:
    std::unique_ptr<TImpl> Impl;
};
