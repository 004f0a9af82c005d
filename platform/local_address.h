#pragma once

#include <string>

// This machine's IPv4 address on its local network, numeric, for the links a
// hosted game hands out: the first interface that is up and is not the loopback
// (in the order the system lists them). "127.0.0.1" when there is none, so a
// game can still be joined from this machine itself.
std::string LocalNetworkAddress();
