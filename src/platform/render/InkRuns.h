#pragma once

#include "platform/math/Rect.h"

#include <cstdint>
#include <span>
#include <vector>

/// Sorts the items of a batch into runs that each need at most one of its two textures, so that a pixel pays for no
/// texture that it does not show. Items change places only where the pixels that they may touch are apart, which leaves
/// every pixel blended in the same order.
class InkRuns {
public:
    enum class Ink : uint8_t {
        /// A quad of one colour, which joins a run of any kind.
        Plain,
        /// A quad of one colour that touches enough pixels to be worth a run that samples no texture.
        Fill,
        Sprite,
        Glyph,
    };

    struct Run {
        /// What the run's program samples: `Plain` and `Fill` sample nothing.
        Ink ink = Ink::Plain;
        /// Into `order()`.
        uint32_t first = 0, count = 0;
    };

    /// `bounds` holds what each item may touch, in order.
    void Sort(std::span<const Ink> inks, std::span<const Rect> bounds);

    std::span<const Run> runs() const { return _runs; }
    /// Positions in the items given, in the order drawn.
    std::span<const uint32_t> order() const { return _order; }
    /// Whether the order is the one given, so that each run is a stretch of the items as they stand.
    bool inPlace() const { return _inPlace; }

private:
    std::vector<Run> _runs;
    std::vector<uint32_t> _order, _runOf;
    bool _inPlace = true;
};
