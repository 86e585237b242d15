/*
 * Polls the behaviour file by its time and size, and when these differ rebuilds the shared
 * settings from defaults plus the file's members.
 */
#include "platform/vendors/ServiceBehaviour.h"

#include "platform/core/Console.h"
#include "platform/vendors/JsonFile.h"

#include <sys/stat.h>

namespace {

constexpr std::string_view BehaviourFile = "services.json";

struct BehaviourWatch {
    std::filesystem::path path = DataFolder::PathOf(BehaviourFile).value_or("");
    /// The time and size of the file as last read; zeros for no file.
    std::array<int64_t, 3> stamp{};

    // A failed `stat` leaves the zeros in place. A file that never existed therefore matches the
    // initial stamp and is no change, while deleting one later is a change and brings the defaults
    // back.
    bool Changed() {
        struct stat status {};
        stat(path.c_str(), &status);
        const std::array<int64_t, 3> now{status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_size};
        return std::exchange(stamp, now) != now;
    }
};

// Each overload returns whether the value fits its type, and leaves the target untouched if not.
bool ReadBehaviour(const nlohmann::json& value, bool& target) {
    if (value.is_boolean())
        target = value;
    return value.is_boolean();
}

bool ReadBehaviour(const nlohmann::json& value, double& target) {
    if (value.is_number())
        target = value;
    return value.is_number();
}

bool ReadBehaviour(const nlohmann::json& value, NetworkClass& target) {
    // The order must follow the enum's values: "wifi" is reached at number 2, which casts to
    // `LocalArea`.
    for (int number = 0; const char* name : {"offline", "data", "wifi"}) {
        if (value == number || value == name) {
            target = static_cast<NetworkClass>(number);
            return true;
        }
        ++number;
    }
    return false;
}

} // namespace

void ServiceBehaviour::Refresh() {
    if (!Global<BehaviourWatch>().Changed())
        return;
    // Resetting first lets a member that was removed from the file return to its default. It also
    // discards values written directly.
    ServiceBehaviour& behaviour = Instance() = {};
    const nlohmann::json file = ReadJsonObject(BehaviourFile);
    for (const auto& member : file.items()) {
        const auto read = [&](std::string_view name, auto& field) {
            return member.key() == name && ReadBehaviour(member.value(), field);
        };
        // The chain stops at the first field that takes the member. A known name with an
        // unsuitable value, such as 1 for "noFill", fails them all and gets the same warning as an
        // unknown name.
        if (!read("noFill", behaviour.noFill) && !read("displayFails", behaviour.displayFails) &&
            !read("revenue", behaviour.revenue) && !read("notificationsAllowed", behaviour.notificationsAllowed) &&
            !read("networkClass", behaviour.networkClass) && !read("backendAvailable", behaviour.backendAvailable))
            Console::LogWarning("{}: \"{}\" is not understood.", BehaviourFile, member.key());
    }
}
