/*
 * Holds the table of commands, takes a line apart for them and converts between the two pixel
 * systems. Commands enter the table through Register while static objects are initialized;
 * Dispatch later runs each entry that has the line's first word as its name, all writing into one
 * answer. A failed check throws, which also keeps the remaining entries of that name from running.
 */
#include "driver/library/DriverCommand.h"

#include "platform/core/Numbers.h"
#include "platform/core/Screen.h"
#include "platform/resources/Pieces.h"

#include <set>

namespace {

/// Not a `Global`: it is part of the program, and must outlast a reset.
std::vector<DriverCommand>& CommandTable() {
    // Local to the function, so that it exists for whichever file registers first; the order of
    // initialization between files is not fixed.
    static std::vector<DriverCommand> table;
    return table;
}

std::string UsageOf(const DriverCommand& command) {
    return std::string(WithoutBlanks(fmt::format("{} {}", command.name, command.arguments)));
}

// Returns a double, since a float such as 12.3f would widen to a long tail of digits in the JSON.
double ToTenths(float pixels) {
    return std::round(pixels * 10.0) / 10;
}

} // namespace

std::string_view DriverCall::Word() {
    RequireUsage(hasMore());
    return TakePiece(_rest, BlankCharacters);
}

std::string_view DriverCall::Text() {
    RequireUsage(hasMore());
    return std::exchange(_rest, {});
}

void DriverCall::ReadNumbers(std::span<double> numbers) {
    // Far beyond any screen or any clock, and small enough to become a count of frames.
    constexpr double Largest = 1e12;
    for (double& number : numbers) {
        // A word that is no number becomes NAN, for which the comparison below is false, so it
        // fails with the usage just as infinity does.
        number = ParseNumber<double>(Word()).value_or(NAN);
        RequireUsage(std::abs(number) <= Largest);
    }
    RequireUsage(!hasMore());
}

bool DriverCommand::Register(const DriverCommand& command) {
    CommandTable().push_back(command);
    return true;
}

void DriverCommand::Dispatch(std::string_view line, Driver& driver, DriverAnswer& answer) {
    const std::string_view name = TakePiece(line, BlankCharacters);
    // Checked up front, because the loop below would pass over an unknown name in silence.
    Require(std::ranges::count(CommandTable(), name, &DriverCommand::name) > 0,
            "There is no command \"{}\"; try \"help\".", name);
    for (const DriverCommand& command : CommandTable()) {
        if (command.name != name)
            continue;
        // Each entry gets its own call over the whole rest of the line, so one cannot use up
        // another's arguments.
        DriverCall call(driver, answer, UsageOf(command), line);
        call.RequireUsage(line.empty() || !command.arguments.empty());
        command.run(call);
    }
}

DRIVER_COMMAND(help, "") {
    // The set sorts the usages and merges those of a command defined in several files.
    std::set<std::string> usages;
    for (const DriverCommand& command : CommandTable())
        usages.insert(UsageOf(command));
    call.answer["commands"] = usages;
}

Vector2 DriverPixels::ToScreen(double x, double y) {
    return {x - Screen::Instance().left(), Screen::Instance().height - y};
}

DriverAnswer DriverPixels::FromScreen(Vector2 point) {
    const Screen& screen = Screen::Instance();
    return {ToTenths(point.x + static_cast<float>(screen.left())),
            ToTenths(static_cast<float>(screen.height) - point.y)};
}

// The corner nearest the top left has the rectangle's smallest x but its largest y. On a screen
// 800 high, a rectangle from y 100 to 150 starts at 650.
DriverAnswer DriverPixels::FromScreen(const Rect& rect) {
    DriverAnswer numbers = FromScreen(Vector2(rect.x, rect.max().y));
    numbers.push_back(ToTenths(rect.width));
    numbers.push_back(ToTenths(rect.height));
    return numbers;
}
