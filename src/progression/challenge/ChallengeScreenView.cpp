/*
 * Shows the challenges as a modal list with one card for each, in order of level. `Link` builds
 * the cards, `OnDestroyed` unlinks them while they can still be seen, and `Cleanup` destroys them,
 * so that a pooled screen opens again without old cards. The background fades by a tween of its
 * own beside the transitions of the base class.
 */
#include "app/core/Assets.h"
#include "game/level/LevelService.h"
#include "model/challenge/ChallengeType.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "progression/challenge/ChallengeUiView.h"
#include "ui/presenters/ModalUiScreen.h"

/// The list of all challenges. Each opening has fresh cards.
class ChallengeScreenView final : public ModalUiScreen {
    static constexpr float FadeSeconds = 0.3f;

    void Bind(Fields& fields) override { BIND(ChallengeParent, CloseButton, Background); }

    void Link(Contexts& contexts, GameEntity entity) override {
        ModalUiScreen::Link(contexts, entity);
        entity.isGameUiIgnoreModal(true);
        GameEntities challenges = contexts.game.GetEntities(GameMatcher::ChallengeLevel);
        // Cards are created in the order of this list, so it has to be sorted before the first one
        // is added.
        std::ranges::sort(challenges, {}, [](GameEntity challenge) { return challenge.challengeLevel().Value; });
        for (GameEntity challenge : challenges)
            AddCard(challenge);
    }

    void AddCard(GameEntity challenge) {
        // The type completes the name of the asset to load. A challenge without a type borrows the
        // card for moves, whose score label then stays empty.
        const std::string type = challenge.hasChallengeType() ? challenge.challengeType().Value : ChallengeType::Moves;
        const auto card =
            Assets::Instantiate<ChallengeUiView>(/*cache=*/true, "ChallengeUiView" + type, &*ChallengeParent);
        card->Link(contexts(), challenge);
        _challengeUiViews.push_back(card);
    }

    void AddListeners() override {
        OnClick(CloseButton, [this] { Close(); });
    }

    void Show(Completion onComplete) override {
        ModalUiScreen::Show(std::move(onComplete));
        // Only a new opening starts from a clear background. `Resume` leaves the alpha alone, so
        // its fade continues from wherever the last one stopped.
        Background->alpha(0);
        FadeBackground(1);
    }

    void Resume(Completion onComplete) override {
        ModalUiScreen::Resume(std::move(onComplete));
        FadeBackground(1);
    }

    void Hide(Completion onComplete) override {
        ModalUiScreen::Hide(std::move(onComplete));
        FadeBackground(0);
        // A challenge has started behind the fade screen, which must lift on the board.
        if (LevelService::IsPlaying(LevelType::Challenge))
            gameObject().SetActive(false);
    }

    void FadeBackground(float alpha) {
        // A fade may still be running, for example when `Hide` follows `Show` within 0.3 seconds.
        // Without the kill, two tweens would write the same alpha.
        _fade.Kill();
        _fade = Tweens::Fade(Background, alpha, FadeSeconds);
    }

    /// The cards fall silent now, but stay to be seen until the screen has slid out.
    void OnDestroyed(GameEntity entity) override {
        // Handles of cards that no longer exist are dropped first, since the loop below calls each
        // card without testing it.
        std::erase_if(_challengeUiViews, std::logical_not());
        for (const Handle<ChallengeUiView>& card : _challengeUiViews)
            card->Unlink();
        ModalUiScreen::OnDestroyed(entity);
    }

    void Cleanup(bool isPooled) override {
        // The list is emptied as it is taken, so a repeated cleanup finds nothing to destroy and
        // the next opening starts from an empty list. The handles are tested here because a card
        // may have gone since `OnDestroyed`.
        for (const Handle<ChallengeUiView>& card : std::exchange(_challengeUiViews, {}))
            if (card)
                card->gameObject().Destroy();
        ModalUiScreen::Cleanup(isPooled);
    }

    Handle<Transform> ChallengeParent;
    Handle<UiButtonBase> CloseButton;
    Handle<CanvasGroup> Background;
    std::vector<Handle<ChallengeUiView>> _challengeUiViews;
    Tween _fade;
};
REGISTER_SCRIPT(ChallengeScreenView);
