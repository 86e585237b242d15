#pragma once

#include "platform/resources/Fields.h"

/// The type of an authored field that holds a text key. A key that the base table lacks is an error with file and
/// line; the empty text is no key.
struct TextKey : std::string {
    using std::string::string;
    using std::string::operator=;
};

DECLARE_VALUE_READER(TextKey);
