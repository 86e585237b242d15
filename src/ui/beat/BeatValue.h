/*
 * Names the note lengths and gives the factor by which `TempoCounter` multiplies its tempo for
 * each. The table is indexed by the enum's numeric value, so both must keep the same order and the
 * same count.
 */
#pragma once

#include "platform/resources/Fields.h"

#include <array>

/// The length of a note.
enum class BeatValue {
    // It must stay first, at index 0, where the table holds the 0 that `SamplesOf` turns into an
    // endless length.
    None,
    SixteenthBeat,
    SixteenthDottedBeat,
    EighthBeat,
    EighthDottedBeat,
    QuarterBeat,
    QuarterDottedBeat,
    HalfBeat,
    HalfDottedBeat,
    WholeBeat,
    WholeDottedBeat
};
BINDABLE_ENUM(BeatValue, None, SixteenthBeat, SixteenthDottedBeat, EighthBeat, EighthDottedBeat, QuarterBeat,
              QuarterDottedBeat, HalfBeat, HalfDottedBeat, WholeBeat, WholeDottedBeat);

namespace BeatDecimalValues {

// A dotted note lasts half as long again, so fewer of them fit: 1 / 1.5 for a dotted quarter. At
// 120 quarters a minute that makes 80 notes of 0.75 seconds.
inline constexpr float DottedBeatModifier = 1.5f;

/// How many notes of each `BeatValue` fit into a quarter note.
inline constexpr std::array<float, 11> Values = {0,
                                                 4,
                                                 4 / DottedBeatModifier,
                                                 2,
                                                 2 / DottedBeatModifier,
                                                 1,
                                                 1 / DottedBeatModifier,
                                                 0.5f,
                                                 0.5f / DottedBeatModifier,
                                                 0.25f,
                                                 0.25f / DottedBeatModifier};

} // namespace BeatDecimalValues
