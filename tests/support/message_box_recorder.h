#pragma once

#include <vector>

#include "platform/message_box.h"

// The test main makes every message box a record instead of a window (a test
// never waits for someone to press OK). These are the boxes asked for since
// the start of the test, in order.
namespace testsupport {

const std::vector<TMessageBoxCall>& MessageBoxes();
void ClearMessageBoxes();
// Installs the recording hook (the test main does, before every test).
void RecordMessageBoxes();

}  // namespace testsupport
