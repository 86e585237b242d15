/*
 * Loads a font material by name from its record file, and lists the fields that are bound.
 */
#include "platform/text/FontMaterial.h"

#include "platform/render/RecordFile.h"

Resource<FontMaterial> FontMaterial::Load(std::string_view name) {
    return LoadRecordFile<FontMaterial>("font-materials", "", name);
}

void FontMaterial::Bind(Fields& fields) {
    BIND(thickening, outline, outlineColor, shadowOffset, shadowSoftness, shadowColor);
}
