#pragma once

#include "platform/canvas/Sprite.h"
#include "platform/render/QuadRenderer.h"

/// Shows a sprite in the world, unlit, around its object's origin and one unit wide.
class SpriteRenderer final : public QuadRenderer {
public:
    const Resource<Sprite>& sprite() const { return _sprite; }
    void sprite(Resource<Sprite> value) { _sprite = std::move(value); }
    Color color() const { return _color; }
    void color(Color value) { _color = value; }

    void Fill(QuadList& quads) override;
    void Bind(Fields& fields) override;

private:
    Resource<Sprite> _sprite;
    Color _color = Color::White;
};
