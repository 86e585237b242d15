#pragma once

#include "platform/math/Quaternion.h"
#include "platform/render/ParticleStyle.h"
#include "platform/render/Renderer.h"

#include <random>
#include <span>

/// Throws out particles along its object's +z and moves them, in game time and with no need for graphics. In the world
/// they keep the size, speed and gravity that the object's scale gave them. Disabling it removes them.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector3 position, velocity;
        Vector3 spinAxis;
        /// In degrees, and degrees a second.
        float angle = 0, spin = 0;
        float size = 0, scale = 1;
        float age = 0, lifetime = 0;
        Color color;
    };

    ParticleStyle style;

    /// Throws out `count` particles now, whether it is playing or not.
    void Emit(int32_t count);

    /// Starts the style's burst and stream from their beginning.
    void Play();
    /// Ends the stream. The particles that are out live on.
    void Stop() { _playing = false; }
    bool isPlaying() const { return _playing; }

    std::span<const Particle> particles() const { return _particles; }

    void Submit(ViewBuilder& view) override;
    void Bind(Fields& fields) override;

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void Stream(float seconds);
    Particle Spawn(const Matrix4& place);
    float Random(Vector2 range);
    Vector3 RandomDirection(Vector2 spread);

    std::vector<Particle> _particles;
    std::minstd_rand _random;
    bool _seeded = false;
    bool _playing = false;
    bool _burstDue = false;
    float _playTime = 0;
    float _owed = 0;
};
