/*
 * Reaches the game's debug options and its keys. `option` runs an action, or writes a value if one
 * is given and reports the value that then holds; `key` presses an editing key or a function key.
 * Both check their arguments before they touch the game, then run one frame.
 */
#include "debug/options/DebugOptions.h"
#include "driver/library/DriverCommand.h"
#include "platform/core/Numbers.h"
#include "platform/input/Input.h"

#include <cmath>

DRIVER_COMMAND(option, "NAME [NUMBER]") {
    const std::string_view name = call.Word();
    const DebugOption* const option = DebugOptions::Find(name);
    Require(option != nullptr, "There is no debug option \"{}\".", name);
    DebugOptions& options = DebugOptions::Current();
    if (option->kind == DebugOption::Kind::Action) {
        call.RequireUsage(!call.hasMore());
        options.Run(*option);
        call.driver.RunFrames();
        return;
    }
    if (call.hasMore()) {
        const auto [number] = call.Numbers<1>();
        // The floor comparison refuses fractions such as 2.5, and the range is checked before the
        // cast below narrows the number to 32 bits.
        Require(number == std::floor(number) && number >= DebugOption::Smallest && number <= DebugOption::Largest,
                "{} takes a whole number from {} to {}.", name, DebugOption::Smallest, DebugOption::Largest);
        options.Write(*option, static_cast<int32_t>(number));
    }
    // The frame comes before the read, so the answer shows the value as the game has left it.
    call.driver.RunFrames();
    call.answer["value"] = options.Read(*option);
}

DRIVER_COMMAND(key, "F1..F12|Enter|Backspace|Delete|Left|Right|Home|End") {
    constexpr std::pair<std::string_view, EditKey> EditKeys[] = {
        {"Enter", EditKey::Enter}, {"Backspace", EditKey::Backspace}, {"Delete", EditKey::Delete},
        {"Left", EditKey::Left},   {"Right", EditKey::Right},         {"Home", EditKey::Home},
        {"End", EditKey::End},
    };
    const std::string_view name = call.Word();
    call.RequireUsage(!call.hasMore());
    if (const auto edit = std::ranges::find(EditKeys, name, &std::pair<std::string_view, EditKey>::first);
        edit != std::end(EditKeys)) {
        Input::PressKey(edit->second);
    } else {
        // Whatever is not in the table must be F and a number: "F12" gives 12, while "F13", "Foo"
        // and "enter" all end in the usage.
        const std::optional<int> number = name.starts_with('F') ? ParseNumber<int>(name.substr(1)) : std::nullopt;
        call.RequireUsage(number && *number >= 1 && *number <= 12);
        Input::PressFunctionKey(*number);
    }
    call.driver.RunFrames();
}
