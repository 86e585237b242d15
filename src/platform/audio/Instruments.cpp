#include "platform/audio/Instruments.h"

#include "platform/audio/Synthesis.h"
#include "platform/math/Scalar.h"

#include <cmath>
#include <random>

namespace {

constexpr float SampleSeconds = 1.0f / SoundSampleRate;
/// Overtones above this would only hiss, or fold back as false notes.
constexpr float HighestOvertoneHertz = 12000;

float SmoothRamp(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

float SineOfTurns(double turns) {
    return std::sin(2 * Pi * static_cast<float>(turns - std::floor(turns)));
}

/// It leaves and reaches zero with no slope, so that no note clicks.
float NoteEnvelope(const SoundLayer& layer, float time) {
    if (time < layer.attack)
        return SmoothRamp(time / layer.attack);
    const float fallen = (time - layer.attack) / (layer.length - layer.attack);
    return std::exp(-layer.decay * fallen) * SmoothRamp(1 - fallen);
}

float NoteBend(const SoundLayer& layer, float time) {
    const float left = 1 - Clamp01(time / (layer.glide > 0 ? layer.glide : layer.length));
    return layer.slide == 0 ? 1 : std::exp2(layer.slide / 12 * (1 - left * left));
}

struct Overtone {
    float ratio, gain;
    /// Its own decay a second, on top of the note's.
    float damping;
};

constexpr Overtone MalletOvertones[] = {{2, 0.12f, 8}, {4, 0.35f, 28}, {9.2f, 0.08f, 70}};
constexpr Overtone PluckOvertones[] = {{2, 0.55f, 6}, {3, 0.33f, 11}, {4, 0.2f, 18}, {5, 0.11f, 27}, {6, 0.06f, 38}};
constexpr Overtone WoodOvertones[] = {{1.58f, 0.4f, 45}, {2.57f, 0.4f, 60}, {4.21f, 0.18f, 110}};

/// A sine under overtones that die away sooner than it does.
class StruckTone {
public:
    StruckTone(std::span<const Overtone> overtones, float bright) : _overtones(overtones), _bright(bright) {}

    float operator()(float hertz, float time) {
        _turns += hertz * SampleSeconds;
        float sum = SineOfTurns(_turns);
        for (const Overtone& overtone : _overtones)
            if (const float fall = overtone.damping * time; fall < Inaudible)
                sum += _bright * overtone.gain * std::exp(-fall) * SineOfTurns(_turns * overtone.ratio) *
                       Clamp01((HighestOvertoneHertz - hertz * overtone.ratio) / RollOffHertz);
        return sum;
    }

private:
    static constexpr float Inaudible = 9, RollOffHertz = 3000;

    std::span<const Overtone> _overtones;
    float _bright;
    double _turns = 0;
};

/// A sine whose phase another shakes, less and less: glassy at the strike, pure as it rings.
class BellTone {
public:
    explicit BellTone(float bright) : _bright(bright) {}

    float operator()(float hertz, float time) {
        _turns += hertz * SampleSeconds;
        return SineOfTurns(_turns + _bright * Depth * std::exp(-Damping * time) * SineOfTurns(_turns * Ratio));
    }

private:
    static constexpr float Ratio = 3.5f, Depth = 0.12f, Damping = 11;

    float _bright;
    double _turns = 0;
};

/// Hiss or crackle through a band-pass filter, then a low-pass that takes the edge off.
class BandNoise {
public:
    BandNoise(const SoundLayer& layer, uint32_t seed) : _layer(layer), _random(seed) {}

    float operator()(float hertz, float) {
        const float g = std::tan(Pi * std::min(hertz, HighestOvertoneHertz) * SampleSeconds);
        const float band = (_bandState + g * (Excite() - _lowState)) / (1 + g * (g + 1 / _layer.q));
        _bandState = 2 * band - _bandState;
        _lowState += 2 * g * band;
        _softened += (band - _softened) * Clamp01(SofteningRatio * g * _layer.bright);
        // Every band comes out about as strong as a sine, however narrow or low.
        return _softened / std::sqrt(g * _layer.q);
    }

private:
    static constexpr float GrainFall = 0.992f, SofteningRatio = 3;

    float Chance() { return static_cast<float>(_random()) / static_cast<float>(std::mt19937::max()); }

    float Excite() {
        if (_layer.grains == 0)
            return 2 * Chance() - 1;
        _grain = Chance() < _layer.grains * SampleSeconds ? 1 + Chance() : _grain * GrainFall;
        return (2 * Chance() - 1) * _grain;
    }

    const SoundLayer& _layer;
    std::mt19937 _random;
    float _bandState = 0, _lowState = 0, _softened = 0, _grain = 1;
};

} // namespace

void AddNote(const SoundLayer& layer, float hertz, float gain, uint32_t seed, std::span<float> out) {
    const auto play = [&](auto tone) {
        for (size_t i = 0; i < out.size(); ++i) {
            const float time = static_cast<float>(i) * SampleSeconds;
            out[i] += gain * NoteEnvelope(layer, time) * tone(hertz * NoteBend(layer, time), time);
        }
    };
    switch (layer.instrument) {
    case SoundLayer::Instrument::Sine:
        return play(StruckTone({}, 0));
    case SoundLayer::Instrument::Mallet:
        return play(StruckTone(MalletOvertones, layer.bright));
    case SoundLayer::Instrument::Pluck:
        return play(StruckTone(PluckOvertones, layer.bright));
    case SoundLayer::Instrument::Wood:
        return play(StruckTone(WoodOvertones, layer.bright));
    case SoundLayer::Instrument::Bell:
        return play(BellTone(layer.bright));
    case SoundLayer::Instrument::Noise:
        return play(BandNoise(layer, seed));
    }
}
