#include "model/skin/IngredientSkinData.h"
#include "model/skin/SkinPage.h"
#include "model/skin/SkinScreenViewConfig.h"
#include "platform/canvas/Sprite.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/resources/Fields.h"
#include "platform/resources/Value.h"
#include "platform/scene/Template.h"

BINDABLE_ENUM(SkinUnlockType, Disabled, Money, Level, Instagram, Progress, Buy, Chest, Rewarded, RewardedRandom, Time);

void SkinData::Bind(Fields& fields) {
    BIND(Id, LocalizedName, UnlockOrder, UnlockedByDefault, UnlockType, Icon, ProgressIconOverride);
}

void Plyfold::IngredientSkinData::Bind(Fields& fields) {
    SkinData::Bind(fields);
    BIND(SkinId, Texture, IsStackingModeIngredient, InnerMaterial);
    if (!fields("Meshes", _meshNames))
        return;
    // A name that leads nowhere still fails here, with its file and line, though the mesh is read later.
    for (const Value& name : fields.record().Find("Meshes")->items())
        if (!Mesh::Find(name.text()))
            name.Fail("there is no resource named \"" + name.text() + "\"");
}

const std::vector<Resource<Mesh>>& Plyfold::IngredientSkinData::Meshes() const {
    if (_meshes.empty()) {
        // Kept only whole, so that a broken one fails again at the next use.
        std::vector<Resource<Mesh>> meshes;
        for (const std::string& name : _meshNames)
            meshes.push_back(Resources::Load<Mesh>(name));
        _meshes = std::move(meshes);
    }
    return _meshes;
}

void SkinsOnPage::Bind(Fields& fields) {
    BIND(SkinIds);
}

void SkinPage::Bind(Fields& fields) {
    BIND(LocalizedName, Type, Skins);
}

void SkinScreenViewConfig::Bind(Fields& fields) {
    BIND(Type, _base);
}
