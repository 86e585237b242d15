/*
 * Holds the throw shared by the Fail and Require templates.
 */
#include "platform/core/Error.h"

void detail::ThrowError(fmt::string_view format, fmt::format_args arguments) {
    throw Error(fmt::vformat(format, arguments));
}
