// What a file in commands/ includes. It may use every floor of the game:
//
//     DRIVER_COMMAND(coins, "AMOUNT") {
//         const auto [amount] = call.Numbers<1>();
//         ...
//         call.driver.RunFrames();
//         call.answer["total"] = total;
//     }
//
// Whatever a command throws becomes its "error". Several files may define one name: all of them run, so each feature
// adds its own members to the answers of `screen` and `stats`.
#pragma once

#include "driver/library/Driver.h"
#include "platform/core/Error.h"
#include "platform/math/Rect.h"

#include <nlohmann/json.hpp>

#include <array>
#include <span>

/// One use of a command.
class DriverCall {
public:
    DriverCall(Driver& driver, DriverAnswer& answer, std::string usage, std::string_view arguments)
        : driver(driver), answer(answer), _usage(std::move(usage)), _rest(arguments) {}

    Driver& driver;
    DriverAnswer& answer;

    /// Each of these takes arguments off the line, and fails with the command's usage when they are not there.
    std::string_view Word();
    /// All the rest of the line.
    std::string_view Text();
    /// All the rest of the line, which must be just so many finite numbers.
    template <size_t Count>
    std::array<double, Count> Numbers() {
        std::array<double, Count> numbers;
        ReadNumbers(numbers);
        return numbers;
    }

    bool hasMore() const { return !_rest.empty(); }
    void RequireUsage(bool condition) const { Require(condition, "Usage: {}", _usage); }

private:
    void ReadNumbers(std::span<double> numbers);

    std::string _usage;
    std::string_view _rest;
};

struct DriverCommand {
    std::string_view name;
    /// As the usage shows them; empty for a command that takes none.
    std::string_view arguments;
    void (*run)(DriverCall& call);

    static bool Register(const DriverCommand& command);
    static void Dispatch(std::string_view line, Driver& driver, DriverAnswer& answer);
};

#define DRIVER_COMMAND_NUMBERED(name, arguments, number)                                                               \
    static void DriverCommand##number(DriverCall&);                                                                    \
    [[maybe_unused]] static const bool driverCommand##number =                                                         \
        DriverCommand::Register({name, arguments, DriverCommand##number});                                             \
    static void DriverCommand##number([[maybe_unused]] DriverCall& call)
#define DRIVER_COMMAND_EXPANDED(name, arguments, number) DRIVER_COMMAND_NUMBERED(name, arguments, number)
#define DRIVER_COMMAND(name, arguments) DRIVER_COMMAND_EXPANDED(#name, arguments, __COUNTER__)

/// The driver counts pixels from the top left, as a screenshot does, and the game from the bottom left.
namespace DriverPixels {
Vector2 ToScreen(double x, double y);
DriverAnswer FromScreen(Vector2 point);
DriverAnswer FromScreen(const Rect& rect);
} // namespace DriverPixels
