/*
 * Throws the error for using a dead handle.
 */
#include "platform/core/Handle.h"

#include "platform/core/Error.h"

void detail::ThrowDeadHandle() {
    Fail("The object behind a handle was never set or has been destroyed.");
}
