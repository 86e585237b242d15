#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/canvas/Image.h"
#include "platform/tween/Tween.h"

/// A jingle, and confetti that bursts from this element and flutters down over the canvas.
class Celebration final : public Script {
public:
    void Play();

    void Bind(Fields& fields) override;

private:
    struct Scrap {
        Handle<Image> image;
        Vector2 velocity;
        /// Degrees, and turns about its long side, a second.
        float spin = 0, flutter = 0;
    };

    void OnCreated() override;
    void OnDisabled() override { _flight.Complete(); }

    static void Place(const Scrap& scrap, float seconds);

    Resource<AudioClip> _sound;
    Resource<Sprite> _sprite;
    std::vector<Color> _colors{Color::White};
    int32_t _count = 0;

    std::vector<Scrap> _scraps;
    Tween _flight;
};
