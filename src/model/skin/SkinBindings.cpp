#include "model/skin/IngredientSkinData.h"
#include "model/skin/SkinPage.h"
#include "model/skin/SkinScreenViewConfig.h"
#include "platform/canvas/Sprite.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/resources/Fields.h"
#include "platform/scene/Template.h"

BINDABLE_ENUM(SkinUnlockType, Disabled, Money, Level, Instagram, Progress, Buy, Chest, Rewarded, RewardedRandom, Time);

void SkinData::Bind(Fields& fields) {
    BIND(Id, LocalizedName, UnlockOrder, UnlockedByDefault, UnlockType, Icon, ProgressIconOverride);
}

void Plyfold::IngredientSkinData::Bind(Fields& fields) {
    SkinData::Bind(fields);
    BIND(SkinId, Texture, Meshes, IsStackingModeIngredient, InnerMaterial);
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
