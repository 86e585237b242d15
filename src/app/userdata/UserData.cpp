/*
 * Loads saved counts and logs a line when the value in use differs from the one in the store.
 * LoadCount clamps what it reads and passes the result to WarnUnlessHeld, which compares it with
 * the raw stored value and hands both texts to WarnChanged on a difference. The keys already named
 * live in one shared set.
 */
#include "app/userdata/UserData.h"

#include "platform/core/Console.h"
#include "platform/core/Global.h"

#include <algorithm>
#include <limits>
#include <set>

namespace {

struct NamedKeys {
    std::set<std::string, std::less<>> keys;
};

/// A saved value as a log line shows it.
std::string Shown(const SettingValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return UserData::Quoted(*text);
    return std::visit([](const auto& number) { return fmt::to_string(number); }, value);
}

/// A real as a float keeps it, beyond whose range it is infinite; anything else as it is.
SettingValue AtSinglePrecision(const SettingValue& value) {
    // A stored 0.1 becomes the double that 0.1f widens to, so it equals a loaded float widened the
    // same way.
    const auto* real = std::get_if<double>(&value);
    return real ? SettingValue(double{static_cast<float>(*real)}) : value;
}

} // namespace

std::string UserData::Quoted(std::string_view text) {
    constexpr size_t Longest = 40;
    return text.size() <= Longest ? fmt::format("{:?}", text) : fmt::format("{:?}...", text.substr(0, Longest));
}

void UserData::WarnChanged(std::string_view key, std::string_view saved, std::string_view used) {
    // The insertion fails for a key already named, so a second warning is dropped even if its
    // values differ.
    if (Global<NamedKeys>().keys.emplace(key).second)
        Console::LogWarning("The saved {} is {}, which counts as {}.", key, saved, used);
}

void UserData::WarnUnlessHeld(std::string_view key, const SettingValue& loaded, std::string_view used) {
    // The comparison takes in the type as well as the value, so a stored text differs from any
    // loaded number.
    if (const auto held = Settings::Held(key); held && AtSinglePrecision(*held) != loaded)
        WarnChanged(key, Shown(*held), used);
}

int32_t UserData::LoadCount(std::string_view key, int32_t fallback, std::optional<int32_t> minimum,
                            std::optional<int32_t> maximum) {
    using Limits = std::numeric_limits<int32_t>;
    // With a minimum of 0, a saved -5 loads as 0. A fallback outside the range is clamped too, and
    // the minimum must not exceed the maximum.
    const int32_t count =
        std::clamp(Settings::GetInt(key, fallback), minimum.value_or(Limits::min()), maximum.value_or(Limits::max()));
    WarnUnlessHeld(key, int64_t{count}, fmt::to_string(count));
    return count;
}
