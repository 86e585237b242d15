// What of the screen a frame must draw again, found by comparing its draw list with the one drawn last.
#pragma once

#include "platform/render/DrawList.h"

struct Damage {
    /// Whole pixels of the screen, from its bottom left.
    struct Area {
        Vector2Int min, max;

        int64_t size() const;
        bool operator==(const Area&) const = default;
    };

    /// Areas are cut along a grid of this many pixels, so that neighbours meet and join.
    static constexpr int Grid = 8;
    /// A frame that changes more of the screen than this share is drawn whole: a few large areas cost what the whole
    /// does, and each costs its own pass over the draws that reach it.
    static constexpr float MostPartialShare = 0.6f;
    /// The most areas that the damage of a frame joins into; a device cuts them further round a camera's picture that
    /// it draws over what it kept beneath. Nearby ones are joined where that wastes little.
    static constexpr size_t MostAreas = 16;
    /// The shading of this many pixels on a software rasteriser costs about what a draw call does.
    static constexpr int64_t PixelsWorthADraw = 128 * 128;

    /// Whether the frame must be drawn whole; when not, `areas` hold all that changed, and may overlap.
    bool whole = true;
    std::vector<Area> areas;

    static Damage Whole() { return {}; }

    /// Whether two areas share a pixel.
    static bool Overlap(const Area& a, const Area& b);
    /// Out to a grid of `grid` pixels, within the screen.
    static Area OnGrid(const Area& area, int grid, Vector2Int screen);
    /// The pixels that an item may touch, within its batch's `clip` and the screen; none when it touches none.
    static std::optional<Area> TouchedBy(const QuadList::Item& item, const std::optional<Rect>& clip,
                                         Vector2Int screen);

    /// Many areas marked on a grid of `grid` pixels, as the runs of marked cells in each row, those of one span in rows
    /// that follow each other joined. They do not overlap.
    static std::vector<Area> Coarsened(const std::vector<Area>& areas, int grid, Vector2Int screen);

    /// The pieces of a texture of `size` pixels that `overlay`, on a screen of `screen` pixels, shows: each with a
    /// pixel beyond it for filtering, marked on a grid of `grid` pixels, and joined into at most `MostAreas`. None
    /// when it shows none.
    static std::vector<Area> ShownOf(const QuadList& overlay, Vector2Int screen, const Texture& texture,
                                     Vector2Int size, int grid);

    /// What an opaque item hides, in whole pixels of the screen, so that nothing drawn before it shows there.
    struct Cover {
        uint32_t item;
        Area hidden;
    };
    /// The items from after `first` to before `end` that hide enough to be worth drawing round, in the order drawn.
    static std::vector<Cover> CoversOf(const QuadList& overlay, Vector2Int screen, uint32_t first, uint32_t end);
    /// Adds the parts of `area` that `items`, beneath `covers`, are drawn in: round each cover that spares enough of
    /// their pixels to pay for the draws that it adds, the rows above and below it and the columns beside it. The
    /// parts do not overlap, and hold all of `area` that no cover hides; `area` alone when none spares enough.
    static void AddUncovered(const Area& area, std::span<const QuadList::Item> items, std::span<const Cover> covers,
                             std::vector<Area>& parts);

    /// What differs between the picture of `drawn` and that of `next`. Only the overlay is told apart item by item:
    /// any change to the screen's scene, or to a texture that the scene shows, damages it all.
    static Damage Between(const DrawList& drawn, const DrawList& next);
};
