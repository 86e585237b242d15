/*
 * Counts frames down and raises an error with a fixed message each time the count runs out.
 */
#include "debug/tester/CrashlyticsTester.h"

#include "platform/core/Error.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(CrashlyticsTester);

void CrashlyticsTester::OnFrame() {
    if (--_updatesBeforeException >= 0)
        return;
    // Must come before Fail, which does not return; otherwise the count would stay below zero and
    // every later frame would fail.
    _updatesBeforeException = FramesBetweenErrors;
    Fail("{}", Message);
}
