#include "platform/render/Material.h"

#include "platform/render/RecordFile.h"

BINDABLE_ENUM(Shading, Lit, Ground, Unlit, Water);

Resource<Material> Material::Load(std::string_view name) {
    return LoadRecordFile<Material>("materials", "Materials/", name);
}

void Material::Bind(Fields& fields) {
    BIND(shading, color, texture, tiling, gloss, transparent, vertexColors, rippleColor);
    // A material is loaded for a template that shows it.
    if (texture)
        texture->ReadAhead();
}
