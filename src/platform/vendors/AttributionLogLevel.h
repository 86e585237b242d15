#pragma once

#include "platform/resources/Fields.h"

/// The least important lines that the attribution client logs.
enum class AttributionLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

BINDABLE_ENUM(AttributionLogLevel, Verbose, Debug, Info, Warn, Error, Assert, Suppress);
