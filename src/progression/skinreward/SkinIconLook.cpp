/*
 * Tints an icon with the colour of the material that the shared skin config holds for the look.
 * Only the colour is taken, and a look without a material gives white.
 */
#include "progression/skinreward/SkinIconLook.h"

#include "model/Contexts.h"
#include "model/config/ISkinConfig.h"
#include "platform/canvas/Image.h"
#include "platform/render/Material.h"

void ShowSkinIconLook(Image& icon, SkinIconLook look) {
    const ISkinConfig& config = Contexts::sharedInstance().config.skin();
    const Resource<Material>& material = look == SkinIconLook::Unlocked     ? config.SkinProgressUnlockedIcon()
                                         : look == SkinIconLook::Unlockable ? config.SkinProgressUnlockableIcon()
                                                                            : config.SkinProgressLockedIcon();
    icon.color(material ? material->color : Color::White);
}
