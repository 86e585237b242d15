// The moves of a seeded monkey that plays the game through the driver. Most of them land on something: a control that
// the screen lists, or a stack of the board dragged towards a neighbour; the rest are what a careless player, a phone
// and the outside world do besides.
#pragma once

#include "driver/library/Driver.h"

#include <nlohmann/json.hpp>

#include <random>
#include <string>
#include <vector>

struct MonkeyMove {
    /// A driver command, or empty for a restart of the process.
    std::string line;
    /// For a restart: how long the game stays closed.
    double secondsAway = 0;
    /// A pause that the monkey ends itself, after `line` has run.
    bool resumes = false;

    bool restarts() const { return line.empty(); }
};

class MonkeyMoves {
public:
    /// The longest jump of the wall clock, either way.
    static constexpr double LongestClockJump = 365.0 * 24 * 3600;

    /// With `failsByOption`, a plain level is now and then failed by the tester's option, as no play can fail it;
    /// without, the options are left alone.
    MonkeyMoves(uint64_t seed, bool failsByOption) : _random(seed), _failsByOption(failsByOption) {}

    /// The next move, from what the `screen` and `board` questions answered; `board` is an error off a level. A
    /// tutorial board is solved by the tutorial's rules. A board is folded only while nothing covers it.
    MonkeyMove Next(const DriverAnswer& screen, const DriverAnswer& board, bool isTutorial);

    /// The `tap` line for a control that the `screen` question listed.
    static std::string TapOn(const DriverAnswer& control);

    /// A drag of a stack of the board about one cell towards one of its neighbours.
    MonkeyMove DragStack(const DriverAnswer& stacks);

    /// A whole number in [low, high].
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    double Real(double low, double high) { return std::uniform_real_distribution(low, high)(_random); }

private:
    MonkeyMove TapControl(const DriverAnswer& controls);
    MonkeyMove DragOrSolve(const DriverAnswer& board, bool isTutorial);
    MonkeyMove DropSlice(const DriverAnswer& controls);
    /// Taps on the dish that waits to be eaten, or nothing while it is still on its way to the plate.
    MonkeyMove Eat(const DriverAnswer& controls);
    /// Whether the board's dish is finished, and waits to be eaten.
    static bool IsServed(const DriverAnswer& board);
    MonkeyMove TapAnywhere();
    MonkeyMove Type(const DriverAnswer& controls);
    static std::vector<const DriverAnswer*> TextBoxes(const DriverAnswer& controls);
    MonkeyMove Link();

    std::mt19937_64 _random;
    bool _failsByOption;
};
