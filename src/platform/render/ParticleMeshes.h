#pragma once

#include "platform/mesh/Mesh.h"
#include "platform/render/ParticleStyle.h"
#include "platform/resources/Resources.h"

/// Whether the shape is a solid. The others lie in the x-y plane and are soft through their vertices' alpha.
constexpr bool IsSolid(ParticleShape shape) {
    return shape == ParticleShape::Crumb || shape == ParticleShape::Confetti;
}

/// The white mesh, about one unit across, of which each particle of that shape is an instance.
const Resource<Mesh>& ParticleMesh(ParticleShape shape);
