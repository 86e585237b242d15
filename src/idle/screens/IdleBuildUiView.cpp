/*
 * Keeps a sliding panel filled with the cards of one area. A selection clears the old cards, turns
 * to the area tab, adds a card for each building and one last card for decorations and upgrades,
 * then slides the panel in. The end of a selection only slides it out, and the cards stay until
 * the next selection or Cleanup. AddCard and RemoveCards share _views, the list of what must be
 * unlinked and destroyed.
 */
#include "idle/screens/IdleBuildUiView.h"

#include "app/core/Assets.h"
#include "idle/IdleService.h"
#include "idle/cards/IdleVideoUiViews.h"
#include "idle/structures/IdleStructureId.h"
#include "model/idle/IdleStructureConfig.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(IdleBuildUiHeaderView);
REGISTER_SCRIPT(IdleBuildUiView);

namespace {

/// The structures of all the sets, by kind and then by index.
template <class... Sets>
GameEntities InListOrder(const Sets&... sets) {
    GameEntities structures;
    for (const GameEntities& set : {sets.GetEntities()...})
        structures.insert(structures.end(), set.begin(), set.end());
    std::ranges::sort(structures, {}, IdleStructureId::Of);
    return structures;
}

/// The unfinished one whose next level gives the least experience; of equals, the first.
GameEntity NextToTake(GameEntities candidates) {
    // Maxed ones go first, so that a next level is only asked for where one is left. Among 30, 10
    // and 10 experience, the second is taken.
    std::erase_if(candidates, [](GameEntity each) { return each.isIdleStructureMaxed(); });
    const auto experience = [](GameEntity each) { return each.idleStructureNextConfig().Value->Experience; };
    return candidates.empty() ? nullptr : *std::ranges::min_element(candidates, {}, experience);
}

} // namespace

void IdleBuildUiHeaderView::Bind(Fields& fields) {
    BIND(Button);
}

void IdleBuildUiView::Bind(Fields& fields) {
    BIND(_rectTransform, _areaHeaderText, _areaItemsScrollRect, _decorationItemsScrollView, _areaItemsParent);
    BIND(_areaHeader, _decorationHeader);
}

void IdleBuildUiView::OnCreated() {
    _areaHeader->Button->AddClickListener(this, [this] { ShowArea(); });
    _decorationHeader->Button->AddClickListener(this, [this] { ShowDecorations(); });
}

void IdleBuildUiView::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    Listen<IAnyIdleAreaSelectedListener, IAnyIdleAreaSelectedRemovedListener>(this);
    Hide(0);
}

void IdleBuildUiView::Cleanup(bool isPooled) {
    RemoveCards();
    EngineView::Cleanup(isPooled);
}

void IdleBuildUiView::OnAnyIdleAreaSelected(GameEntity, int islandIndex, int areaIndex) {
    RemoveCards();
    ShowArea();
    _areaHeaderText->Text(IdleService::GetAreaName(areaIndex));
    AddBuildingCards(islandIndex, areaIndex);
    AddVideoCard(islandIndex, areaIndex);
    // Both lists go back to the same place, so that scrolling in the last area does not carry over
    // to this one.
    _areaItemsScrollRect->normalizedPosition({0, 0});
    _decorationItemsScrollView->normalizedPosition({0, 0});
    Show(SlideSeconds);
}

void IdleBuildUiView::OnAnyIdleAreaSelectedRemoved(GameEntity) {
    // The end of one selection is told after the start of the next, when both fall in one frame.
    if (!contexts().game.hasIdleAreaSelected())
        Hide(SlideSeconds);
}

void IdleBuildUiView::Slide(float pivot, float duration) {
    // Show and Hide both come through here, so a slide still running is stopped before the new one
    // pulls the pivot its own way.
    _showHideTween.Kill();
    _showHideTween = Tweens::PivotY(_rectTransform, pivot, duration);
}

void IdleBuildUiView::ShowList(bool area) {
    _areaItemsScrollRect->gameObject().SetActive(area);
    _decorationItemsScrollView->gameObject().SetActive(!area);
}

void IdleBuildUiView::RemoveCards() {
    // The list is emptied before the loop, so a second call finds nothing. A handle whose card is
    // already gone is skipped.
    for (const Handle<EngineView>& card : std::exchange(_views, {})) {
        if (!card)
            continue;
        card->Unlink();
        // It lasts until the frame ends, and must take no room in the list meanwhile.
        card->gameObject().SetActive(false);
        card->gameObject().Destroy();
    }
}

template <class Card>
Handle<Card> IdleBuildUiView::AddCard(std::string_view templateName) {
    // Card must derive from EngineView to fit in _views. A card made elsewhere would not be found
    // by RemoveCards.
    const Handle<Card> card = Assets::Instantiate<Card>(true, templateName, _areaItemsParent.get());
    _views.push_back(card);
    return card;
}

void IdleBuildUiView::AddBuildingCards(int32_t island, int32_t area) {
    for (GameEntity building : InListOrder(contexts().game.GetEntitiesWithIdleBuilding(island, area))) {
        // Levels count from 0, so a maximum of 1 leaves a single step and gets the single-level
        // card.
        const bool grows = building.idleStructureMaxLevel().Value >= 2;
        AddCard<EngineView>(grows ? "IdleBuildingUi" : "IdleBuildingSingleLevelUi")->Link(contexts(), building);
    }
}

void IdleBuildUiView::AddVideoCard(int32_t island, int32_t area) {
    GameContext& game = contexts().game;
    const GameEntities candidates = InListOrder(game.GetEntitiesWithIdleDecoration(island, area),
                                                game.GetEntitiesWithIdleIslandUpgrade(island, area));
    // Finished ones count too: levels 1 of 3, 0 of 2 and 2 of 2 give a progress of 3 and a goal of
    // 7.
    int32_t progress = 0, goal = 0;
    for (GameEntity candidate : candidates) {
        progress += candidate.idleStructureLevel().Value;
        goal += candidate.idleStructureMaxLevel().Value;
    }

    const GameEntity next = NextToTake(candidates);
    // Null when all are maxed, and also when the area has none. The card then shows the summed
    // levels and is linked to no entity.
    if (!next) {
        AddCard<IdleHollowUiView>("IdleHollowUi")->SetBonusAmount(progress);
        return;
    }
    const auto card = AddCard<IdleVideoUiView>(next.hasIdleIslandUpgrade() ? "IdleIslandUi" : "IdleDecorationUi");
    card->Link(contexts(), next);
    card->SetDecorationProgress(progress, goal);
}
