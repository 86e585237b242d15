/*
 * Plays a sound and throws a burst of scraps that are created once and reused. `Play` gives each
 * scrap new random motion, and `Place` works out its pose from the elapsed time alone. No state
 * builds up between frames, so jumping to the end simply hides them.
 */
#include "progression/levelend/Celebration.h"

#include "app/random/RandomService.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/audio/AudioRequests.h"

REGISTER_SCRIPT(Celebration);

namespace {

// In canvas units and seconds.
const Vector2 ScrapSize{38, 24};
const Vector2 LeastScrapVelocity{-1900, -300}, MostScrapVelocity{1900, 2000};
constexpr float ScrapDrag = 3.2f, ScrapSinking = 330, MostScrapSpin = 400;
constexpr float LeastScrapFlutter = 0.8f, MostScrapFlutter = 2.2f;
constexpr float ScrapSeconds = 2.8f, ScrapFadeSeconds = 0.7f;

} // namespace

void Celebration::Play() {
    if (_sound)
        CreateGameAudio(Contexts::sharedInstance().audio, _sound);

    _flight.Kill();
    RandomService& random = RandomService::View();
    for (Scrap& scrap : _scraps) {
        scrap.velocity = random.Vector2(LeastScrapVelocity, MostScrapVelocity);
        scrap.spin = random.Float(-MostScrapSpin, MostScrapSpin);
        scrap.flutter = random.Float(LeastScrapFlutter, MostScrapFlutter);
    }
    _flight = Tweens::Value(this, 0.0f, ScrapSeconds, ScrapSeconds, [this](float seconds) {
        for (const Scrap& scrap : _scraps)
            Place(scrap, seconds);
    });
    // The value stands for seconds and runs from 0 to 2.8 in 2.8 s. Any other easing would bend
    // time for the scraps.
    _flight.Eased(Ease::Linear);
}

void Celebration::Bind(Fields& fields) {
    BIND(_sound, _sprite, _colors, _count);
}

void Celebration::OnCreated() {
    // A positive count needs at least one colour, because the index is taken modulo their number.
    for (int i = 0; i < _count; ++i) {
        SceneObject& object = SceneObject::Create<RectTransform>("Scrap", &transform());
        object.SetActive(false);
        Image& image = object.Add<Image>();
        image.sprite(_sprite);
        image.color(_colors[i % _colors.size()]);
        image.raycastTarget(false);
        RectTransform::Of(image).FixSize(ScrapSize);
        _scraps.emplace_back().image = image;
    }
}

void Celebration::Place(const Scrap& scrap, float seconds) {
    // Distance covered by a unit of speed under exponential drag. It levels off near 1 / 3.2 =
    // 0.31, so a scrap thrown at 1900 drifts about 594 sideways. Sinking uses the time left over,
    // and so starts gently.
    const float coasted = (1 - std::exp(-ScrapDrag * seconds)) / ScrapDrag;
    RectTransform& element = RectTransform::Of(*scrap.image);
    element.anchoredPosition(scrap.velocity * coasted - Vector2(0, ScrapSinking * (seconds - coasted)));
    element.localRotation(Euler(0, 0, scrap.spin * seconds));
    // Narrowing the height looks like a turn: at one turn a second the scrap is edge-on at 0.25 s
    // and full again at 0.5 s.
    element.localScale({1, std::abs(std::cos(2 * Pi * scrap.flutter * seconds)), 1});
    // Opaque until 2.1 s, then half gone at 2.45 s.
    scrap.image->alpha(Clamp01((ScrapSeconds - seconds) / ScrapFadeSeconds));
    scrap.image->gameObject().SetActive(seconds < ScrapSeconds);
}
