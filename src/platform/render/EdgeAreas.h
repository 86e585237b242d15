// Where the edges of a camera's picture may lie, so that smoothing them can leave the rest alone.
#pragma once

#include "platform/render/Damage.h"

/// The areas of `pass`'s picture that may hold an edge: wherever a mesh may show, but for one flat ground whose face
/// fills the whole view, as a table seen from above does. Ground has no edges inside that face, and its texture is
/// filtered already. Whole when no such ground fills the view, or when the rest would cover most of it.
Damage EdgeAreas(const CameraPass& pass);
