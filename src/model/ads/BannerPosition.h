#pragma once

#include "platform/resources/Fields.h"

/// The edge of the screen at which the banner shows.
enum class BannerPosition { Top, Bottom };
BINDABLE_ENUM(BannerPosition, Top, Bottom);
