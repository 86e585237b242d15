#include "platform/text/FontMaterial.h"

#include "platform/resources/Fields.h"

Resource<FontMaterial> FontMaterial::Load(std::string_view name) {
    const std::optional<std::filesystem::path> file = Resources::Find("font-materials", name, ".json");
    if (!file)
        return nullptr;
    const Value record = Value::ParseJson(Resources::ReadFile(*file), *file);
    const auto material = std::make_shared<FontMaterial>();
    ValueReader<FontMaterial>::Read(record, *material, Fields(record));
    return material;
}

void FontMaterial::Bind(Fields& fields) {
    BIND(thickening, outline, outlineColor, shadowOffset, shadowSoftness, shadowColor);
}
