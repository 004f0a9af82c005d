#pragma once

#include <cstdint>
#include <string>

// What a network event means to a player, in the language in use, when it is
// a fault or a wait; "" when it needs no words (a guest arrived, the host took
// us). Events about seats (a guest's connection lost, a guest given up) name
// each seat of the mask in detail on a line of its own; a refusal says why.
std::string NetEventMessage(int event, std::intptr_t detail);
