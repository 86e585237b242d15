#include "harness/MonkeyMoves.h"

#include "harness/MonkeySolution.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

/// The driver's default size, in which its points are given.
constexpr int Width = 540, Height = 960;

enum class Kind { Control, Drag, AnyTap, Wait, Back, Pause, Clock, Link, Restart, Fail, Type };

struct Weighted {
    Kind kind;
    double weight;
};

/// Out of 1,000 moves.
constexpr std::array Weights{Weighted{Kind::Control, 440}, Weighted{Kind::Drag, 300}, Weighted{Kind::AnyTap, 47},
                             Weighted{Kind::Wait, 100},    Weighted{Kind::Back, 50},  Weighted{Kind::Pause, 15},
                             Weighted{Kind::Clock, 15},    Weighted{Kind::Link, 15},  Weighted{Kind::Restart, 5},
                             Weighted{Kind::Fail, 3},      Weighted{Kind::Type, 10}};

} // namespace

MonkeyMove MonkeyMoves::Next(const DriverAnswer& screen, const DriverAnswer& board, bool isTutorial) {
    std::array<double, Weights.size()> weights{};
    for (size_t i = 0; i < Weights.size(); ++i)
        weights[i] = Weights[i].weight;
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    const bool onBoard = board["ok"] == true && !board["stacks"].empty();
    const bool onTower = board.value("type", "") == "Stack";
    // Only a board in sight is worth solving.
    const bool inSight = screen["modals"].empty() && screen["ad"] != true;
    const Kind kind = Weights[pick(_random)].kind;
    // A finished dish is mostly eaten, bite by bite, so that the level ends and what follows its end is reached.
    if (inSight && IsServed(board) && (kind == Kind::Control || kind == Kind::Drag))
        if (MonkeyMove bites = Eat(screen["controls"]); !bites.line.empty())
            return bites;
    switch (kind) {
    case Kind::Control:
        // A tower is mostly tapped where it drops, so that it is finished now and then.
        if (onTower && inSight && Between(0, 1) == 0)
            return DropSlice(screen["controls"]);
        // A form in sight is often filled in, so that what it sends is reached.
        if (!TextBoxes(screen["controls"]).empty() && Between(0, 2) == 0)
            return Type(screen["controls"]);
        if (!screen["controls"].empty())
            return TapControl(screen["controls"]);
        return TapAnywhere();
    case Kind::Drag:
        if (onBoard && inSight)
            return DragOrSolve(board, isTutorial);
        if (onTower && inSight)
            return DropSlice(screen["controls"]);
        // What covers the board is what a player would touch.
        if (!screen["controls"].empty())
            return TapControl(screen["controls"]);
        if (onBoard)
            return DragStack(board["stacks"]);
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
    case Kind::Type:
        return Type(screen["controls"]);
    case Kind::Fail:
        // Only a challenge is lost by play: elsewhere a refused fold is forgiven, a board with no moves left offers
        // its restart, and a tower is always finished. A plain level's fail popup is reached as a tester reaches it,
        // but not in a tester's own run, which leaves the options alone.
        if (_failsByOption && onBoard && board["type"] == "Normal")
            return {"option LevelFail"};
        return TapAnywhere();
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
    // A fresh board is now and then finished, so that wins come often enough to see what follows them. The board is
    // first left to settle: a level that has just come in behind the menu, or a screen that is still leaving it, takes
    // no drag for a moment, and a solution that misses its first fold ends on a wrong move. After it, the dish is given
    // time to reach its plate.
    constexpr int FreshBoardsPerSolve = 4;
    if (Between(1, FreshBoardsPerSolve) == 1)
        if (std::string drags = SolutionDrags(board, isTutorial); !drags.empty())
            return {"wait 1\n" + drags + "\nwait 1.5"};
    return DragStack(board["stacks"]);
}

bool MonkeyMoves::IsServed(const DriverAnswer& board) {
    if (board["ok"] != true)
        return false;
    const DriverAnswer& flags = board["flags"];
    return std::ranges::find(flags, "PlyfoldComplete") != flags.end() &&
           std::ranges::find(flags, "LevelComplete") == flags.end();
}

MonkeyMove MonkeyMoves::Eat(const DriverAnswer& controls) {
    // As many taps as the dish has bites, or now and then fewer.
    constexpr int Bites = 3;
    for (const DriverAnswer& control : controls)
        if (control["path"].get<std::string>().ends_with("/PlayerInputView") && Between(0, 3) > 0) {
            std::string taps = TapOn(control);
            for (int bite = Between(1, Bites); bite > 1; --bite)
                taps += "\n" + TapOn(control);
            return {taps};
        }
    return {};
}

MonkeyMove MonkeyMoves::DropSlice(const DriverAnswer& controls) {
    // The tower's input covers the table; a tap anywhere on it drops the sliding slice. Between two slices it is out
    // of reach, and a player waits for the next.
    for (const DriverAnswer& control : controls)
        if (control["path"].get<std::string>().ends_with("/StackPlayerInputView"))
            return {TapOn(control)};
    return {fmt::format("wait {:.2f}", Real(0.1, 1))};
}

MonkeyMove MonkeyMoves::TapAnywhere() {
    return {fmt::format("tap {} {}", Between(0, Width - 1), Between(0, Height - 1))};
}

MonkeyMove MonkeyMoves::Type(const DriverAnswer& controls) {
    if (Between(0, 3) == 0)
        return {"key " + std::string(Between(0, 1) == 0 ? "Backspace" : "Enter")};
    // An address, one that only looks like one, or something else, into a text box in sight, or else into whatever
    // has the keyboard.
    constexpr std::array Texts{"player@example.org", "a@b.c", "@", "Zoë 漢字", "a b", "1"};
    const std::string text = fmt::format("type {}", Texts[Between(0, Texts.size() - 1)]);
    const std::vector<const DriverAnswer*> boxes = TextBoxes(controls);
    if (boxes.empty())
        return {text};
    return {TapOn(*boxes[Between(0, static_cast<int>(boxes.size()) - 1)]) + "\n" + text};
}

std::vector<const DriverAnswer*> MonkeyMoves::TextBoxes(const DriverAnswer& controls) {
    std::vector<const DriverAnswer*> boxes;
    for (const DriverAnswer& control : controls)
        if (std::ranges::find(control["scripts"], "InputField") != control["scripts"].end())
            boxes.push_back(&control);
    return boxes;
}

MonkeyMove MonkeyMoves::Link() {
    // Mostly levels that exist, sometimes ones that do not, and now and then no number at all.
    constexpr std::array Odd{"0", "-4", "100000", "2147483647", "x", ""};
    const int roll = Between(0, 9);
    const std::string level = roll < 8 ? std::to_string(Between(1, 60)) : Odd[Between(0, Odd.size() - 1)];
    return {"link plyfold://open?level=" + level};
}
