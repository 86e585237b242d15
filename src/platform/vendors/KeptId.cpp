/*
 * Hands out lasting identifiers by name: the ids file is read once into a shared JSON object,
 * which is written back whenever an id has to be made.
 */
#include "platform/vendors/KeptId.h"

#include "platform/core/EngineRandom.h"
#include "platform/core/Global.h"
#include "platform/vendors/JsonFile.h"

namespace {

constexpr std::string_view IdsFile = "ids.json";

struct KeptIds {
    nlohmann::json byName = ReadJsonObject(IdsFile);
};

std::string RandomUuid() {
    const uint64_t high = EngineRandom::Bits(), low = EngineRandom::Bits();
    // Sets the UUID's version digit to 4; `low >> 50` leaves 14 bits, so 0x8000 fixes the top two
    // at binary 10.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       0x8000 | low >> 50, low & 0xffff'ffff'ffff);
}

} // namespace

std::string KeptId(const std::string& name) {
    nlohmann::json& ids = Global<KeptIds>().byName;
    // Indexing a missing name adds a null, so absent, non-string and empty entries are all
    // replaced here.
    if (!ids[name].is_string() || ids[name] == "") {
        ids[name] = RandomUuid();
        WriteJsonObject(IdsFile, ids);
    }
    return ids[name];
}
