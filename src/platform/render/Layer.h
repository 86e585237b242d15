// The bottom of a frame that a popup's dimmer closes off, which a device can keep as one picture while it holds still.
#pragma once

#include "platform/render/Damage.h"

namespace Layer {

/// The overlay items that the layer holds, with the screen's scene beneath them: up to the last item that spans the
/// whole screen, opaque or not, as a dimmer does. 0 when none does, or when that is the first item and the scene
/// beneath it is empty.
uint32_t EndOf(const DrawList& list);

/// Whether the items before `end` of `next` look as those of `drawn` did, over the same scene, which shows no texture
/// drawn into again: the same items with the same clips and textures, none of the textures that they show updated or
/// drawn into again, and none past the end of either list. Within `area`, only the items that reach it count; without
/// one, as for the layer, which holds `end` items, all do.
bool Still(const DrawList& drawn, const DrawList& next, uint32_t end,
           const std::optional<Damage::Area>& area = std::nullopt);

} // namespace Layer
