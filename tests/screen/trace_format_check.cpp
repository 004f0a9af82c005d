// Compiled, not run, by the TraceFormat tests (tests/screen/CMakeLists.txt) with
// the warnings of our own code: one case per build, chosen by TRACE_CASE.

#include <string>

#include "screen/work_zone.h"

void Traced(TWorkZone& zone, const std::string& readFromAFile)
{
#if TRACE_CASE == 1
    // A literal whose conversions match their values.
    zone.Trace("seat %d chose (%d,%d) %s %5.1f%%", 2, 7, 1, "ok", 12.5);
    (void)readFromAFile;
#elif TRACE_CASE == 2
    // A text the program did not write, as the format.
    zone.Trace(readFromAFile.c_str());
#elif TRACE_CASE == 3
    // The same, with values.
    zone.Trace(readFromAFile.c_str(), 1);
#elif TRACE_CASE == 4
    // A conversion that does not match its value.
    zone.Trace("seat %d", "two");
    (void)readFromAFile;
#endif
}
