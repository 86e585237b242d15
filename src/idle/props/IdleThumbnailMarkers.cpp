// These mark the parts of a scene set up for taking pictures of islands and buildings. They do nothing in the game.

#include "idle/islands/IdleBuildingAssetView.h"
#include "platform/scene/ScriptFields.h"

class IdleThumbnailGenerator final : public Script {};
class IdleThumbnailCamera final : public Script {};
class IdleThumbnailIsland final : public Script {};

class IdleThumbnailBackground final : public Script {
    void Bind(Fields& fields) override { BIND(Color); }

    ::Color Color;
};

class IdleThumbnailBuilding final : public Script {
    void Bind(Fields& fields) override { BIND(AreaIndex, Renderer); }

    int32_t AreaIndex = 0;
    Handle<IdleBuildingAssetView> Renderer;
};

REGISTER_SCRIPT(IdleThumbnailGenerator);
REGISTER_SCRIPT(IdleThumbnailCamera);
REGISTER_SCRIPT(IdleThumbnailIsland);
REGISTER_SCRIPT(IdleThumbnailBackground);
REGISTER_SCRIPT(IdleThumbnailBuilding);
