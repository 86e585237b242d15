/*
 * Answers colours by name from a table that is filled from the palette file when it is
 * constructed. Without that file the table stays empty, so Find gives nothing and Get fails for
 * every name.
 */
#include "platform/resources/Palette.h"

#include "platform/core/Error.h"
#include "platform/core/Global.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Value.h"

#include <map>

namespace {

struct PaletteColors {
    // The transparent comparison lets Find look up a string_view without making a string of it.
    std::map<std::string, Color, std::less<>> byName;

    PaletteColors() {
        const auto file = Resources::Find("", "palette", ".json");
        if (!file)
            return;
        const Value palette = Value::ParseJson(Resources::ReadFile(*file), *file);
        for (const auto& [name, value] : palette.members()) {
            const std::optional<Color> color = Color::Parse(value.text());
            if (!color)
                value.Fail("expected a colour");
            // Should a name come twice, the first colour stays.
            byName.emplace(name, *color);
        }
    }
};

} // namespace

std::optional<Color> Palette::Find(std::string_view name) {
    const auto& colors = Global<PaletteColors>().byName;
    const auto found = colors.find(name);
    return found == colors.end() ? std::nullopt : std::optional(found->second);
}

Color Palette::Get(std::string_view name) {
    const std::optional<Color> color = Find(name);
    Require(color.has_value(), "The palette has no colour \"{}\".", name);
    return *color;
}
