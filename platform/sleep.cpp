/*
 * Brings pending drawing to the screen, then blocks the calling thread.
 */
#include "platform/sleep.h"

#include <chrono>
#include <thread>

#include "platform/screen_flush.h"

void Sleep(unsigned milliseconds)
{
    ShowWhatIsDrawn();
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
