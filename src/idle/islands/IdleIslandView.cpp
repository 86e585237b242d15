#include "idle/islands/IdleAreaView.h"
#include "idle/islands/IdleIslandUnlockView.h"
#include "model/config/IIdleConfig.h"
#include "platform/scene/ScriptFields.h"
#include "platform/scene/Template.h"

/// An island in the world: links its areas, and puts up the sign of the next island.
class IdleIslandView final : public EngineView {
    void Bind(Fields& fields) override { BIND(_areas, _signParent); }

    void Link(Contexts& contexts, GameEntity entity) override {
        EngineView::Link(contexts, entity);
        // From under the world's root, a drag that begins on the island reaches the camera.
        transform().SetParent(&contexts.game.idleWorldEntity().view().Value->gameObject().transform());

        const int32_t island = entity.idleIsland().IslandIndex;
        for (int32_t area = 0; area < std::ssize(_areas); ++area)
            _areas[area]->Link(contexts, contexts.game.GetEntityWithIdleArea(island, area));
        PutUpSign(contexts.game.GetEntityWithIdleIsland(island + 1));
    }

    void PutUpSign(GameEntity nextIsland) {
        if (_unlockView)
            _unlockView->gameObject().Destroy();

        const IdleIslandUnlockType type =
            nextIsland ? nextIsland.idleIslandConfig().Value.UnlockType : IdleIslandUnlockType::ComingSoon;
        const auto& signs = contexts().config.idle().IslandUnlockViews();
        const auto sign = std::ranges::find(signs, type, &IdleIslandUnlockViewConfig::Type);
        Require(sign != signs.end(), "IslandUnlockViews has no sign for the island after \"{}\".", name());

        _unlockView = sign->View->Instantiate<IdleIslandUnlockView>(&*_signParent);
        if (nextIsland)
            _unlockView->Link(contexts(), nextIsland);
    }

    /// By area index.
    std::vector<Handle<IdleAreaView>> _areas;
    Handle<Transform> _signParent;
    Handle<IdleIslandUnlockView> _unlockView;
};

REGISTER_SCRIPT(IdleIslandView);
