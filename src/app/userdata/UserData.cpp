#include "app/userdata/UserData.h"

#include "platform/core/Console.h"
#include "platform/core/Global.h"

#include <set>

namespace {

struct NamedKeys {
    std::set<std::string, std::less<>> keys;
};

} // namespace

std::string UserData::Quoted(std::string_view text) {
    constexpr size_t Longest = 40;
    return text.size() <= Longest ? fmt::format("{:?}", text) : fmt::format("{:?}...", text.substr(0, Longest));
}

void UserData::WarnChanged(std::string_view key, std::string_view saved, std::string_view used) {
    if (Global<NamedKeys>().keys.emplace(key).second)
        Console::LogWarning("The saved {} is {}, which counts as {}.", key, saved, used);
}
