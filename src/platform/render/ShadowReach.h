// Where a camera's picture may show a shadow, so that what lies beyond every shadow looks none up.
#pragma once

#include "platform/render/Damage.h"

#include <map>

/// Cuts a picture into the areas where a shadow may fall and those where none can, on a grid. A caster shades only
/// what lies within its parts' bounds swept away from the light, no further than the bounds of all that takes
/// shadows, and the filter of a shadow reaches a few texels beyond that.
class ShadowReach {
public:
    struct Areas {
        std::vector<Damage::Area> shaded, sunlit;
    };

    /// Nothing is sunlit when `pass` casts no shadow, or when one may fall anywhere.
    Areas Of(const CameraPass& pass);

    /// Drops what it knows of meshes that are gone. Call it before each drawing, since addresses are used again.
    void Sweep();

private:
    struct Parts {
        std::weak_ptr<const Mesh> owner;
        /// In the mesh's own space: where its triangles lie, a few boxes for a large mesh, in place of one.
        std::vector<Bounds> boxes;
    };

    const std::vector<Bounds>& PartsOf(const MeshDraw& draw);

    std::map<std::pair<const Mesh*, uint32_t>, Parts> _parts;
};
