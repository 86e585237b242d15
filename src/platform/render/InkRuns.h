#pragma once

#include "platform/math/Rect.h"

#include <cstdint>
#include <span>
#include <vector>

/// Sorts the items of a batch that holds both sprites and glyphs into runs that each need only one of the two, so
/// that a pixel pays for one texture and not both. Items change places only where the pixels that they may touch are
/// apart, which leaves every pixel blended in the same order; a plain quad joins either kind.
class InkRuns {
public:
    enum class Ink : uint8_t { Plain, Sprite, Glyph };

    struct Run {
        bool glyphs = false;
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
