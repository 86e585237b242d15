/*
 * Declares a panel that follows the area selection, and the tab buttons that switch between its
 * two lists. Showing and hiding both end in Slide, which moves the pivot, while ShowArea and
 * ShowDecorations both end in ShowList.
 */
#pragma once

#include "app/views/EngineView.h"
#include "platform/canvas/ScrollView.h"
#include "ui/widgets/UiButtonBase.h"
#include "ui/widgets/UiLabel.h"

/// One of the build panel's two tabs.
class IdleBuildUiHeaderView final : public Script {
public:
    Handle<UiButtonBase> Button;

    void Bind(Fields& fields) override;
};

/// The panel that slides up with the cards of the selected area. They are made anew at each selection.
class IdleBuildUiView final : public EngineView,
                              public IAnyIdleAreaSelectedListener,
                              public IAnyIdleAreaSelectedRemovedListener {
public:
    void Bind(Fields& fields) override;
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnyIdleAreaSelected(GameEntity entity, int islandIndex, int areaIndex) override;
    void OnAnyIdleAreaSelectedRemoved(GameEntity entity) override;

    // IdleCollectAllButton moves for the same time, to stay in step with the panel.
    static constexpr float SlideSeconds = 0.5f;

private:
    void OnCreated() override;
    void Cleanup(bool isPooled) override;

    void Show(float duration) { Slide(0, duration); }
    void Hide(float duration) { Slide(HiddenPivot, duration); }
    void Slide(float pivot, float duration);
    void ShowArea() { ShowList(true); }
    void ShowDecorations() { ShowList(false); }
    void ShowList(bool area);

    void RemoveCards();
    void AddBuildingCards(int32_t island, int32_t area);
    void AddVideoCard(int32_t island, int32_t area);
    template <class Card>
    Handle<Card> AddCard(std::string_view templateName);

    // Pivot 0 puts the lower edge at the panel's position, and 1.5 puts the upper edge half a
    // height below it. A panel 400 high goes from 0..400 to -600..-200.
    static constexpr float HiddenPivot = 1.5f;

    Handle<RectTransform> _rectTransform, _areaItemsParent;
    Handle<UiLabel> _areaHeaderText;
    Handle<ScrollView> _areaItemsScrollRect, _decorationItemsScrollView;
    Handle<IdleBuildUiHeaderView> _areaHeader, _decorationHeader;
    Tween _showHideTween;
    // The cards now in the panel, the video card included.
    std::vector<Handle<EngineView>> _views;
};
