/*
 * Reads a style and rejects one without colours or duration, since ParticleSystem picks a colour
 * by remainder and wraps its time by the duration.
 */
#include "platform/render/ParticleStyle.h"

#include "platform/resources/Fields.h"

BINDABLE_ENUM(ParticleShape, Crumb, Confetti, Sparkle, Puff, Dot);

void ParticleStyle::Bind(Fields& fields) {
    BIND(shape, colors, lifetime, size, endSize, speed, spin, spread, radius, box, gravity, drag, local);
    BIND(delay, burst, rate, duration, looping, playOnEnable, maxParticles);
    if (colors.empty() || duration <= 0)
        fields.record().Fail("particles need a colour and a duration");
}
