/*
 * Turns a level picture into stack entities and later marks them for removal. CreateStacks first
 * reloads the ingredient ids, mixes them after the tutorial, then reads the picture pixel by pixel
 * and publishes the bounds of the cells it filled. CleanUp works on a wider group than the
 * board's, so it also reaches stacks that were folded away.
 */
#include "game/fold/BoardBuilder.h"

#include "app/util/IListExtensions.h"
#include "app/util/ListExtensions.h"
#include "app/util/VectorExtensions.h"
#include "game/skin/SkinService.h"
#include "model/config/IPlyfoldConfig.h"
#include "model/fold/IngredientIds.h"
#include "model/skin/IngredientSkinData.h"
#include "platform/core/Error.h"
#include "platform/mesh/Picture.h"

#include <algorithm>
#include <cmath>

namespace Plyfold {

namespace {

/// Stands in when a damaged save has no ingredient unlocked.
constexpr int32_t FirstIngredientId = 1;
/// So many of the newest ingredients are on every mixed board, with the oldest.
constexpr int FeaturedIngredients = 2;

bool LooksLike(Color pixel, Color meaning) {
    // Holds for each colour channel on its own: 0.95 passes for 1.0, but 0.85 does not. Alpha is
    // not compared.
    constexpr float Tolerance = 0.1f;
    const Color off = pixel - meaning;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < Tolerance;
}

} // namespace

BoardBuilder::BoardBuilder(Contexts& contexts)
    : ContextsUser(contexts), _board(_game), _allStacks(_game.GetGroup(GameMatcher::IngredientStack)) {}

void BoardBuilder::SetIngredientIds() {
    _ingredientIds.clear();
    const auto unlocked = SkinService::GetUnlockedSkins(SkinType::Ingredients, SkinUnlockType::Progress);
    for (const auto& skin : SkinService::As<IngredientSkinData>(unlocked))
        if (skin->SkinId > IngredientIds::Bread)
            _ingredientIds.push_back(skin->SkinId);
    std::ranges::sort(_ingredientIds);
    // The list must never stay empty, because GetIngredients takes a remainder by its size.
    if (_ingredientIds.empty())
        _ingredientIds.push_back(FirstIngredientId);
}

void BoardBuilder::ShuffleIngredients() {
    // Relies on the ascending order that SetIngredientIds leaves, with the newest ids at the end.
    // The split below uses the same count as these shifts.
    for (int shift = 0; shift < FeaturedIngredients; ++shift)
        ListExtensions::ShiftRight(_ingredientIds);
    ListExtensions::SplitShuffle(_ingredientIds, FeaturedIngredients);
}

std::vector<FoldRules::PlacedStack> BoardBuilder::GetIngredients(const Picture& picture) const {
    const IPlyfoldConfig& config = _config.plyfold();
    std::vector<FoldRules::PlacedStack> stacks;
    // Counts ingredient pixels only, so bread uses up no turn. With three ids, the fourth such
    // pixel gets index 3 % 3 = 0, the first id again.
    size_t ingredients = 0;
    for (int x = 0; x < picture.width; ++x) {
        for (int y = 0; y < picture.height; ++y) {
            const Color pixel = picture.at(x, y).ToColor();
            // Bread is tested first and wins if a pixel is near both colours. A pixel near neither
            // leaves its cell empty.
            if (LooksLike(pixel, config.BreadColor()))
                stacks.push_back({{x, y}, {IngredientIds::Bread}});
            else if (LooksLike(pixel, config.IngredientColor()))
                stacks.push_back({{x, y}, {_ingredientIds[ingredients++ % _ingredientIds.size()]}});
        }
    }
    return stacks;
}

void BoardBuilder::CreateStacks(int level, bool isChallenge) {
    const IPlyfoldConfig& config = _config.plyfold();
    // Has to come before the shuffle and the reading of the picture. Reloading also drops the
    // previous board's shuffle, so tutorial levels hand out ids in ascending order.
    SetIngredientIds();
    if (level >= config.TutorialLevels())
        ShuffleIngredients();

    const Resource<Picture> picture = IListExtensions::GetAtIndexWrapped(
        isChallenge ? config.LevelTexturesMiddleBread() : config.LevelTextures(), level);
    Require(picture != nullptr, "There is no picture for level {}.", level);

    std::vector<Vector3> cells;
    for (const auto& [cell, ids] : GetIngredients(*picture)) {
        // The number of cells so far serves as the id, giving 0, 1, 2 and so on. The cell must be
        // appended after this call.
        const GameEntity stack = _board.CreateStack(static_cast<int>(cells.size()), cell, ids);
        stack.isCleanUpWithLevel(true);
        stack.isIngredientSpawn(true);
        cells.emplace_back(cell, 0);
    }
    // Checked before the bounds are taken, as an empty board has none.
    Require(!cells.empty(), "The picture of level {} shows no food.", level);
    _game.ReplaceLevelBounds(Vector3Extensions::GetBounds(cells));

    const GameEntity table = _game.CreateEntity();
    table.isCleanUpWithLevel(true);
    table.AddAsset("PlaygroundView");
}

void BoardBuilder::CleanUp() {
    _game.ReplaceUndoStack({});
    if (_game.hasTapCount())
        _game.RemoveTapCount();
    // Folded stacks have already lost their id, hence the check before removing it. Neither change
    // in this loop touches the component that the group matches on, so the group keeps its members
    // while it is walked.
    for (GameEntity stack : _allStacks) {
        // The next board needs the ids in this very frame, while these entities last to its end.
        if (stack.hasIngredientStackId())
            stack.RemoveIngredientStackId();
        stack.isDestroyed(true);
    }
}

} // namespace Plyfold
