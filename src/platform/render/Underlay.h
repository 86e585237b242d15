// What lies beneath a camera's picture on the canvas, which a device can keep as a picture while the camera draws
// again and all else holds still, as the skin screen's cells beneath its swaying ingredients do.
#pragma once

#include "platform/render/Damage.h"

namespace Underlay {

/// Of the items from `first` to before `end`, the bounds of each that shows a camera's picture within `area`, out to
/// the damage's grid and cut to `area`: for a picture that lies within `area`, the same from frame to frame, however
/// the frame's damage joins into areas.
std::vector<Damage::Area> PicturesIn(const DrawList& list, const Damage::Area& area, uint32_t first, uint32_t end);

/// `area` cut along one axis into the `boxes` within it and what lies between them, where they lie side by side right
/// across it; `area` alone where they do not.
std::vector<Damage::Area> CutAt(const Damage::Area& area, std::vector<Damage::Area> boxes);

/// The first of the items from `first` to before `end` that shows a camera's picture within `area`, when items
/// beneath it are drawn there that a kept picture could stand for: none when none shows one, when nothing is drawn
/// beneath it, or when an opaque item hides all of `area` from there on.
std::optional<uint32_t> EndIn(const DrawList& list, const Damage::Area& area, uint32_t first, uint32_t end);

} // namespace Underlay
