#include "model/Contexts.h"
#include "model/config/ISkinConfig.h"
#include "platform/canvas/Image.h"
#include "platform/scene/ScriptFields.h"

/// Gives an image the colour of the tiles behind skins.
class BackgroundView final : public Script {
    void Bind(Fields& fields) override { BIND(Image); }
    void OnStart() override { Image->color(Contexts::sharedInstance().config.skin().TileBackgroundColor()); }

    Handle<::Image> Image;
};
REGISTER_SCRIPT(BackgroundView);
