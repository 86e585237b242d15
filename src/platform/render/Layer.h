// The bottom of a frame that a popup's dimmer closes off, which a device can keep as one picture while it holds still.
#pragma once

#include "platform/render/DrawList.h"

namespace Layer {

/// The overlay items that the layer holds, with the screen's scene beneath them: up to the last item that spans the
/// whole screen, opaque or not, as a dimmer does. 0 when none does, or when that is the first item and the scene
/// beneath it is empty.
uint32_t EndOf(const DrawList& list);

/// Whether the layer of `next`, which holds `end` items, looks as that of `drawn` did: the same scene, the same items
/// with the same clips and textures, and none of those textures updated or drawn into again.
bool Still(const DrawList& drawn, const DrawList& next, uint32_t end);

} // namespace Layer
