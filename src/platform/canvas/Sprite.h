#pragma once

#include "platform/canvas/Placement.h"
#include "platform/render/QuadList.h"

class Texture;

/// A picture for an `Image`: one that the build has baked into the atlas, or else the whole texture of that name.
struct Sprite {
    /// A texture of the atlas. It is read when it is first drawn, so a run that draws nothing never pays for it.
    struct Page;

    std::string name;
    Rect uv{0, 0, 1, 1};
    /// In canvas units.
    Vector2 size;
    /// The edges that keep their width when the sprite is stretched.
    Padding border;
    Resource<Page> page;
    /// The part of it, in fractions from its bottom left, in which every pixel is opaque, so that it hides what lies
    /// behind; empty when there is none.
    Rect opaquePart;
    /// How far from its middle what shows of it reaches, in halves of its width and height (see `QuadList::Item`).
    float reach = QuadList::Unbounded;

    static Resource<Sprite> Load(std::string_view name);
    /// Starts reading the pages of the atlas that fits the screen on worker threads, and keeps the atlas loaded: for a
    /// host that is about to open its window and draw.
    static void ReadAhead();
    bool isSliced() const { return border.total() != Vector2(0); }
    const Resource<Texture>& texture() const;
};
