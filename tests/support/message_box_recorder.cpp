/*
 * Keeps message box calls in one list that the hook appends to and the tests read.
 */
#include "tests/support/message_box_recorder.h"

#include "platform/win_messages.h"

namespace testsupport {

namespace {

std::vector<TMessageBoxCall>& Calls()
{
    static std::vector<TMessageBoxCall> calls;
    return calls;
}

}  // namespace

const std::vector<TMessageBoxCall>& MessageBoxes() { return Calls(); }

void ClearMessageBoxes() { Calls().clear(); }

void RecordMessageBoxes()
{
    SetMessageBoxHook([](const TMessageBoxCall& call) {
        Calls().push_back(call);
        // Answers as if OK was pressed, whatever buttons the call asked for.
        return IDOK;
    });
}

}  // namespace testsupport
