// Saved values can be damaged on the disk, or edited, and a setting can override a configuration with JSON. The first
// byte picks the reader, so that one fuzzer serves them all.

#include "Fuzzing.h"
#include "app/util/JsonHelper.h"
#include "game/level/LevelMetaDataJson.h"
#include "platform/core/Error.h"
#include "platform/resources/Value.h"

namespace {

template <class T>
void ReadList(std::string_view json) {
    const std::vector<T> list = JsonHelper::FromJson<T>(json);
    if (!list.empty())
        Expect(JsonHelper::FromJson<T>(JsonHelper::ToJson(list)) == list, "a stored list reads back as it was");
}

void ReadLevel(std::string_view json) {
    if (const auto level = LevelMetaDataJson::Parse(json)) {
        const auto again = LevelMetaDataJson::Parse(level->Write("Level"));
        Expect(again.has_value(), "a level's statistics can be read back");
        Expect(again->Level == level->Level && again->Data.Fails == level->Data.Fails &&
                   again->Data.Duration == level->Data.Duration && again->Data.Retries == level->Data.Retries &&
                   again->Data.Skipped == level->Data.Skipped && again->Data.Hint == level->Data.Hint &&
                   again->Data.Score == level->Data.Score && again->Data.Stars == level->Data.Stars,
               "a level's statistics read back as they were written");
    }
}

void ReadValue(std::string_view json) {
    try {
        (void)Value::ParseJson(json, "override");
    } catch (const Error&) {
        // Refused with the line of the fault, which is what should happen.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::string_view json = AsText(data + 1, size - 1);
    switch (data[0] % 5) {
    case 0:
        ReadList<int32_t>(json);
        break;
    case 1:
        ReadList<float>(json);
        break;
    case 2:
        ReadList<std::string>(json);
        break;
    case 3:
        ReadLevel(json);
        break;
    default:
        ReadValue(json);
        break;
    }
    return 0;
}
