/*
 * Simulates particles on the CPU and submits each one as a mesh of its own. Play only sets the
 * clock: OnFrame moves the particles that are out, drops the expired ones and then lets Stream
 * work out how many are due, which Emit spawns. Submit changes no particle; it derives size, fade
 * and turn from the age.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/EngineRandom.h"
#include "platform/core/Time.h"
#include "platform/math/Scalar.h"
#include "platform/render/ParticleMeshes.h"
#include "platform/render/ViewBuilder.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(ParticleSystem);

namespace {
/// The last part of its life, over which a particle shrinks or fades away.
constexpr float VanishingShare = 0.35f;
// How long a new particle takes to grow from 0.4 of its size. It is also the shortest lifetime
// Spawn gives, which keeps the division in Submit away from zero.
constexpr float AppearingSeconds = 0.06f;
constexpr float PaperShade = 0.85f;

// The first three columns are the scaled axes. A particle has one size, so the longest axis stands
// for all three.
float LargestScale(const Matrix4& place) {
    return std::max({glm::length(place[0]), glm::length(place[1]), glm::length(place[2])});
}
} // namespace

void ParticleSystem::Emit(int32_t count) {
    if (!std::exchange(_seeded, true))
        _random.seed(static_cast<uint32_t>(EngineRandom::Bits()));
    // Local particles stay in the object's space, and Submit applies its place each time. The
    // others take the object's place and scale here, once.
    const Matrix4 place = style.local ? Matrix4(1) : transform().localToWorld();
    // What goes over the cap is dropped, not put off to a later frame.
    for (int32_t i = 0; i < count && std::ssize(_particles) < style.maxParticles; ++i)
        _particles.push_back(Spawn(place));
}

void ParticleSystem::Play() {
    // The burst waits for the next frame: a pooled effect is enabled first and put in its place afterwards.
    _playing = _burstDue = true;
    // Time below zero is the delay: with a delay of 0.5 the clock starts at -0.5, and Stream emits
    // nothing until it reaches 0.
    _playTime = -style.delay;
    _owed = 0;
}

void ParticleSystem::Submit(ViewBuilder& view) {
    const Resource<Mesh>& mesh = ParticleMesh(style.shape);
    const bool solid = IsSolid(style.shape);
    const Matrix4 space = style.local ? view.Place(transform()) : Matrix4(1);
    const float spaceScale = LargestScale(space);
    const bool lit = style.shape == ParticleShape::Crumb;
    Material material{.shading = lit ? Shading::Lit : Shading::Unlit, .gloss = 0, .transparent = !solid};

    for (const Particle& particle : _particles) {
        const float progress = particle.age / particle.lifetime;
        // Stays 1 until 65% of the life is over, then falls smoothly to 0; at 82.5% it is 0.5.
        // Solids shrink by it, flat shapes fade by it.
        const float presence = glm::smoothstep(0.0f, VanishingShare, 1 - progress);
        const float size = particle.size * particle.scale * spaceScale * Lerp(1.0f, style.endSize, progress) *
                           Lerp(0.4f, 1.0f, particle.age / AppearingSeconds) * (solid ? presence : 1);
        // Flat shapes take the camera's rotation, so their spin is a turn within the plane that
        // faces it.
        const Quaternion turn = solid ? AngleAxis(particle.angle, particle.spinAxis)
                                      : view.cameraRotation() * AngleAxis(particle.angle, Axis::Forward);
        Matrix4 place(glm::mat3_cast(turn) * size);
        place[3] = space * Vector4(particle.position, 1);
        // Paper lets the light through, so it only flickers as it turns.
        const float glow = solid && !lit ? Lerp(PaperShade, 1.0f, std::abs(std::cos(glm::radians(particle.angle)))) : 1;
        material.color = particle.color * Color{glow, glow, glow, solid ? 1 : presence};
        view.AddMesh(mesh, mesh->submeshes.front(), material, place, false, sortingOrder());
    }
}

void ParticleSystem::Bind(Fields& fields) {
    Renderer::Bind(fields);
    style.Bind(fields);
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    if (style.playOnEnable)
        Play();
}

void ParticleSystem::OnFrame() {
    // A stream without end, such as smoke, is scenery.
    const float seconds = style.looping ? Time::Instance().ambientDeltaTime : Time::Instance().deltaTime;
    // An exponential makes the drag independent of the frame rate: two steps of 0.05 s keep as
    // much speed as one of 0.1 s, about 82% at a drag of 2.
    const float kept = std::exp(-style.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + style.gravity * (particle.scale * seconds)) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Done before Stream, so that expired particles make room under the cap. New particles are
    // first aged in the next frame.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_playing)
        Stream(seconds);
}

void ParticleSystem::OnDisabled() {
    Renderer::OnDisabled();
    Stop();
    _particles.clear();
}

void ParticleSystem::Stream(float seconds) {
    // Leaves the delay out of the count: going from -0.1 to 0.2 at a rate of 10 owes 2 particles,
    // not 3.
    const float from = std::max(_playTime, 0.0f);
    _playTime += seconds;
    if (_playTime < 0)
        return;
    // A looping stream counts past its duration, because the time that wraps below is not counted
    // again. One that ends is cut off there.
    _owed += style.rate * ((style.looping ? _playTime : std::min(_playTime, style.duration)) - from);
    const float due = std::floor(_owed);
    // The fraction is carried over: at 2.5 particles a frame, 2 and 3 come out in turn.
    _owed -= due;
    Emit(static_cast<int32_t>(due) + (std::exchange(_burstDue, false) ? style.burst : 0));

    if (_playTime >= style.duration) {
        // A loop keeps what is left over, so 1.05 of a duration of 1 goes on at 0.05, with another
        // burst due next frame but no second delay.
        _playTime = std::fmod(_playTime, style.duration);
        _playing = _burstDue = style.looping;
    }
}

ParticleSystem::Particle ParticleSystem::Spawn(const Matrix4& place) {
    const Vector2 across{-0.5f, 0.5f};
    const Vector3 direction = RandomDirection(style.spread);
    const Vector3 start =
        direction * style.radius + style.box * Vector3{Random(across), Random(across), Random(across)};
    const float scale = LargestScale(place);
    // The direction is normalised after the transform, so an uneven scale bends it without
    // changing the speed, which takes the largest scale instead.
    return {.position = place * Vector4(start, 1),
            .velocity = Normalized(glm::mat3(place) * direction) * Random(style.speed) * scale,
            .spinAxis = RandomDirection({0, 180}),
            .angle = Random({0, 360}),
            .spin = std::copysign(Random(style.spin), direction.x),
            .size = Random(style.size),
            .scale = scale,
            .lifetime = std::max(Random(style.lifetime), AppearingSeconds),
            .color = style.colors[_random() % style.colors.size()]};
}

float ParticleSystem::Random(Vector2 range) {
    // The range may run downwards, as the cosines from RandomDirection do.
    return Lerp(range.x, range.y, static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

Vector3 ParticleSystem::RandomDirection(Vector2 spread) {
    // Drawing the cosine, not the angle, covers the sphere evenly.
    const float along = Random(glm::cos(glm::radians(spread)));
    const float around = Random({0, 2 * Pi});
    // The root is the radius of the circle at that height on the unit sphere. The maximum keeps a
    // rounding error from making it the root of a negative number.
    return {Vector2(std::cos(around), std::sin(around)) * std::sqrt(std::max(0.0f, 1 - along * along)), along};
}
