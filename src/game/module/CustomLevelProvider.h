#pragma once

#include "game/fold/BoardBuilder.h"
#include "game/provider/AbstractChallengeLevelProvider.h"

namespace Plyfold {

/// The fold game's levels: boards made from pictures, and the choice of the popup that follows a win.
class CustomLevelProvider final : public AbstractChallengeLevelProvider {
public:
    explicit CustomLevelProvider(Contexts& contexts);

    void Initialize() override;
    void CreateLevel(int32_t level) override;
    void CreateChallenge(int32_t level) override;
    /// A stacking level has no board; its own feature builds the tower.
    void CreateStackLevel(int32_t level) override;
    void CleanUp() override;
    void OnLevelComplete(int32_t level) override;

    /// Neither mode keeps anything of this game's on its entities.
    void InitializeChallenge(GameEntity /*entity*/, int32_t /*level*/) override {}
    void InitializeStackLevel(GameEntity /*entity*/, int32_t /*level*/) override {}

private:
    /// A challenge's result, the chests and a new ingredient, in this order, each go before `popup`.
    void OpenDefaultCompletePopup(const std::string& popup) override;
    void CountDownNewBadges();
    bool EarnsIngredient() const;

    BoardBuilder _board;
    GameGroup _newIngredients;
};

} // namespace Plyfold
