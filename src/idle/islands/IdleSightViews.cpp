#include "app/core/Assets.h"
#include "idle/islands/IdleStructureView.h"
#include "idle/structures/IdleStructureId.h"
#include "platform/scene/ScriptFields.h"

/// A structure with a template of its own for each level, whose pieces pop up each in its place.
class IdleSightView : public IdleStructureView {
    Resource<Template> GetLevelTemplate(int32_t level) const final {
        return Assets::Load<Template>(true, IdleStructureId::Of(LinkedEntity()).AssetName(level));
    }

    void AppendSpawnAnimation(TweenSequence sequence, Handle<SceneObject> visuals) final {
        const auto scalePieces = [visuals](Vector3 scale) {
            for (Transform* piece : visuals->transform().children())
                piece->localScale(scale);
        };
        sequence.Call([scalePieces] { scalePieces(Vector3(0)); }).Append(PopUp(scalePieces));
    }
};

class IdleDecorationView final : public IdleSightView {};
class IdleIslandUpgradeView final : public IdleSightView {};

REGISTER_SCRIPT(IdleDecorationView);
REGISTER_SCRIPT(IdleIslandUpgradeView);
