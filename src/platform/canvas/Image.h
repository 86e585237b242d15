#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Sprite.h"

/// Shows a sprite, tinted; without one, a plain rectangle. A sprite with a border is drawn in nine slices.
class Image final : public Graphic {
public:
    /// The way in which a partly filled image grows.
    enum class Fill { Right, Left, Up, Down, Clockwise };

    const Resource<Sprite>& sprite() const { return _sprite; }
    void sprite(Resource<Sprite> value) { _sprite = std::move(value); }

    /// The part that is shown, from 0 to 1.
    float fillAmount() const { return _fillAmount; }
    void fillAmount(float value);

    /// Gives the element the sprite's own size.
    void SetNativeSize();

    /// A sliced sprite gets shorter and keeps both its ends; any other is cut. `Clockwise` starts at the top.
    Fill fill = Fill::Right;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// Scales the border. It also shrinks by itself, keeping its shape, where the rectangle is too small for it.
    float borderScale = 1;

    float PreferredLength(int axis) const override;
    void Paint(Painter& painter, const Rect& rect) const override;
    void Bind(Fields& fields) override;

private:
    Rect Fitted(const Rect& rect) const;

    Resource<Sprite> _sprite;
    float _fillAmount = 1;
};
