/*
 * Shows a tile that advertises other apps with looping video clips. OnCreated stores the resting
 * pose, collects the entries and switches the tile off; XpromoHolder switches it on again with its
 * screen. OnEnabled then either hides the tile or starts a random entry and its entrance, and each
 * finished clip leads to the next entry. A tap is tracked and opens the store page of the current
 * entry.
 */
#include "services/xpromo/XpromoView.h"

#include "app/random/RandomService.h"
#include "app/tracking/TrackingService.h"
#include "model/config/IServiceConfig.h"
#include "platform/host/Application.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "platform/vendors/StorePage.h"

namespace {

constexpr float PressedScale = 0.95f;
// With a ShowDelay of 1 second the fade runs from 1.15 to 1.45 and the movement from 1.15 to 1.95,
// so the tile is opaque well before it comes to rest.
constexpr float EntranceStart = 0.15f, EntranceSeconds = 0.8f, EntranceFadeSeconds = 0.3f;

std::vector<XpromoEntry> EntriesForThisPlayer(Contexts& contexts) {
    const IServiceConfig& service = contexts.config.service();
    // A copy, so the erasing below leaves the configuration as it is.
    std::vector<XpromoEntry> entries = service.XpromoEntries();
    std::erase_if(entries, [&](const XpromoEntry& entry) {
        const bool isThisApp =
            entry.GooglePlayAppId == Application::Identifier || entry.GooglePlayAppId == service.PackageId();
        return isThisApp || (entry.NonEuOnly && contexts.app.isUserAffectedByGdpr());
    });
    return entries;
}

/// Activates the tile below it whenever its screen comes up.
class XpromoHolder final : public Script {
    void Bind(Fields& fields) override { BIND(_tile); }

    // A moment later, since a tile that is just being created deactivates itself.
    void OnEnabled() override {
        Tweens::After(this, 0, [this] { _tile->gameObject().SetActive(true); }).InRealTime();
    }

    Handle<XpromoView> _tile;
};

} // namespace

REGISTER_SCRIPT(XpromoHolder);
REGISTER_SCRIPT(XpromoView);

void XpromoView::Bind(Fields& fields) {
    BIND(VideoPlayer, Title, ShowAnimationPositionOffset, ShowAnimationRotationOffset, ShowDelay);
}

void XpromoView::OnCreated() {
    // The pose must be stored before Enter first shifts the tile. Later entrances start from these
    // values, so the offsets do not add up.
    _initialPosition = RectTransform::Of(*this).anchoredPosition();
    _initialRotation = transform().localRotation();
    _initialScale = transform().localScale();
    if (const Transform* parent = transform().parent())
        _layoutElement = parent->gameObject().Get<LayoutElement>();
    _xpromoEntries = EntriesForThisPlayer(Contexts::sharedInstance());
    // Wraps around: with three entries, 2 is followed by 0.
    VideoPlayer->clipEnded.Add(this, [this] { ShowEntry((_currentEntry + 1) % _xpromoEntries.size()); });
    Application::Instance().pauseChanged.Add(this, [this](bool paused) {
        // Coming back to the app must not start the video of a tile that is switched off.
        if (!paused && isActiveAndEnabled())
            VideoPlayer->Play();
    });
    gameObject().SetActive(false);
}

void XpromoView::OnEnabled() {
    const bool hidden = Contexts::sharedInstance().app.areAdsDisabled() || _xpromoEntries.empty();
    // A hidden tile gives up its place in the parent's layout, and gets it back once it is shown.
    if (_layoutElement)
        _layoutElement->ignoreLayout(hidden);
    if (hidden)
        return gameObject().SetActive(false);
    ShowEntry(RandomService::View().Int(0, static_cast<int>(_xpromoEntries.size())));
    Enter();
}

void XpromoView::OnDisabled() {
    if (VideoPlayer)
        VideoPlayer->Stop();
    // Stops an unfinished entrance from moving a disabled tile; the next Enter starts afresh.
    _showTween.Kill();
}

// `index` must be below the number of entries, as it is not checked.
void XpromoView::ShowEntry(size_t index) {
    _currentEntry = index;
    VideoPlayer->Stop();
    VideoPlayer->clip = _xpromoEntries[index].VideoClip;
    Title->Text(_xpromoEntries[index].Name);
    VideoPlayer->Play();
}

void XpromoView::Enter() {
    RectTransform& tile = RectTransform::Of(*this);
    const Handle<CanvasGroup> group = gameObject().Get<CanvasGroup>();
    tile.anchoredPosition(_initialPosition + Vector2(ShowAnimationPositionOffset));
    tile.localRotation(Euler(ShowAnimationRotationOffset));
    group->alpha(0);

    // A new player is left in peace, and a tile that cannot be seen must not take their taps.
    const bool staysHidden = Contexts::sharedInstance().app.isFirstSession();
    group->blocksRaycasts(!staysHidden);
    // The tile stays transparent and at its offset for the whole first session, though its clip is
    // already playing.
    if (staysHidden)
        return;
    _showTween =
        Tweens::Sequence(this)
            .Insert(EntranceStart, Tweens::AnchoredMove(tile, _initialPosition, EntranceSeconds).Eased(Ease::OutExpo))
            .Insert(EntranceStart, Tweens::LocalRotate(tile, _initialRotation, EntranceSeconds).Eased(Ease::OutExpo))
            .Insert(EntranceStart, Tweens::Fade(group, 1, EntranceFadeSeconds))
            .Delayed(ShowDelay);
}

void XpromoView::OnPointerDown(const PointerEvent&) {
    // Scales from the stored size, so repeated presses cannot shrink it further.
    transform().localScale(_initialScale * PressedScale);
}

void XpromoView::OnPointerUp(const PointerEvent&) {
    transform().localScale(_initialScale);
}

void XpromoView::OnPointerClick(const PointerEvent&) {
    const XpromoEntry& entry = _xpromoEntries[_currentEntry];
    // The callback has its own copy of the app id, so it still opens the tapped app if the tile
    // has moved on to another entry.
    TrackingService::Instance().TrackXpromo(entry, [appId = entry.GooglePlayAppId] { StorePage::Open(appId); });
}
