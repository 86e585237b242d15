#pragma once

#include "platform/render/QuadList.h"
#include "platform/render/Renderer.h"

/// The base of whatever shows unlit quads in the world: a world canvas, a text, a sprite.
class QuadRenderer : public Renderer {
public:
    /// Adds the quads, in the object's own x-y plane and units. Called for each camera of a frame that is composed.
    virtual void Fill(QuadList& quads) = 0;

    /// Whether the quads show through whatever stands before them.
    bool onTop() const { return _onTop; }
    void onTop(bool value) { _onTop = value; }

    void Submit(ViewBuilder& view) final;
    void Bind(Fields& fields) override;

private:
    bool _onTop = false;
};
