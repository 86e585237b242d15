#include "harness/MonkeyMoves.h"

#include "harness/MonkeySolution.h"

#include <fmt/format.h>

#include <array>

namespace {

/// The driver's default size, in which its points are given.
constexpr int Width = 540, Height = 960;

enum class Kind { Control, Drag, AnyTap, Wait, Back, Pause, Clock, Link, Restart };

struct Weighted {
    Kind kind;
    double weight;
};

/// Out of 1,000 moves.
constexpr std::array Weights{Weighted{Kind::Control, 440}, Weighted{Kind::Drag, 300}, Weighted{Kind::AnyTap, 60},
                             Weighted{Kind::Wait, 100},    Weighted{Kind::Back, 50},  Weighted{Kind::Pause, 15},
                             Weighted{Kind::Clock, 15},    Weighted{Kind::Link, 15},  Weighted{Kind::Restart, 5}};

} // namespace

MonkeyMove MonkeyMoves::Next(const DriverAnswer& screen, const DriverAnswer& board, bool isTutorial) {
    std::array<double, Weights.size()> weights{};
    for (size_t i = 0; i < Weights.size(); ++i)
        weights[i] = Weights[i].weight;
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    const bool onBoard = board["ok"] == true && !board["stacks"].empty();
    switch (Weights[pick(_random)].kind) {
    case Kind::Control:
        if (!screen["controls"].empty())
            return TapControl(screen["controls"]);
        return TapAnywhere();
    case Kind::Drag:
        if (onBoard)
            return DragOrSolve(board, isTutorial);
        return TapAnywhere();
    case Kind::AnyTap:
        return TapAnywhere();
    case Kind::Wait:
        return {fmt::format("wait {:.2f}", Real(0.05, 4))};
    case Kind::Back:
        return {"back"};
    case Kind::Pause:
        return {fmt::format("pause\nwait {}", Between(1, 4 * 3600)), 0, true};
    case Kind::Clock:
        return {fmt::format("clock {:.0f}", Real(-LongestClockJump, LongestClockJump))};
    case Kind::Link:
        return Link();
    case Kind::Restart:
        return {"", Real(0, 3) < 1 ? 0 : Real(1, 3 * 24 * 3600)};
    }
    return {"back"};
}

MonkeyMove MonkeyMoves::TapControl(const DriverAnswer& controls) {
    return {TapOn(controls[Between(0, static_cast<int>(controls.size()) - 1)])};
}

std::string MonkeyMoves::TapOn(const DriverAnswer& control) {
    return fmt::format("tap {} {}", control["at"][0].get<double>(), control["at"][1].get<double>());
}

MonkeyMove MonkeyMoves::DragStack(const DriverAnswer& stacks) {
    // A neighbour's distance is the board's pitch; a drag of about that length folds towards it.
    const DriverAnswer& stack = stacks[Between(0, static_cast<int>(stacks.size()) - 1)];
    const double x = stack["at"][0], y = stack["at"][1];
    constexpr std::array<std::array<int, 2>, 4> Directions{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    const auto [dx, dy] = Directions[Between(0, 3)];
    const double length = Real(40, 180);
    return {fmt::format("drag {:.1f} {:.1f} {:.1f} {:.1f}", x, y, x + dx * length, y + dy * length)};
}

MonkeyMove MonkeyMoves::DragOrSolve(const DriverAnswer& board, bool isTutorial) {
    // A fresh board is now and then finished, so that wins come often enough to see what follows them.
    constexpr int SolvesInTen = 3;
    if (Between(1, 10) <= SolvesInTen)
        if (std::string drags = SolutionDrags(board, isTutorial); !drags.empty())
            return {std::move(drags)};
    return DragStack(board["stacks"]);
}

MonkeyMove MonkeyMoves::TapAnywhere() {
    return {fmt::format("tap {} {}", Between(0, Width - 1), Between(0, Height - 1))};
}

MonkeyMove MonkeyMoves::Link() {
    // Mostly levels that exist, sometimes ones that do not, and now and then no number at all.
    constexpr std::array Odd{"0", "-4", "100000", "2147483647", "x", ""};
    const int roll = Between(0, 9);
    const std::string level = roll < 8 ? std::to_string(Between(1, 60)) : Odd[Between(0, Odd.size() - 1)];
    return {"link plyfold://open?level=" + level};
}
