/*
 * Wobbles a plate by tilting it at an angle whose direction goes round over time. Settle drives
 * the amplitude up during the fall and back down after landing, while OnFrame advances the
 * turning. Both end in Tilt, which combines the latest angle and phase.
 */
#include "game/food/PlateView.h"

#include "game/food/Feedback.h"
#include "model/Contexts.h"
#include "model/config/IPlyfoldConfig.h"
#include "platform/core/Time.h"
#include "platform/math/Scalar.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

#include <cmath>

REGISTER_SCRIPT(PlateView);

namespace {
// How high the rim rises.
constexpr float FlatAmplitude = 0.00001f, RestingAmplitude = 0.0001f, WidestAmplitude = 0.2f;
/// The turns a second, times the amplitude.
constexpr float WobbleRate = 0.4f;
constexpr float TipSeconds = 0.2f, SettleSeconds = 2;
constexpr float RingVolume = 0.3f;
} // namespace

void PlateView::OnCreated() {
    // Read once, so a later change of scale does not alter the tilt.
    _radius = transform().localScale().x / 2;
}

void PlateView::SetAmplitude(float t) {
    _amplitude = Lerp(FlatAmplitude, WidestAmplitude, t);
    // The angle that lifts the rim by the amplitude: with radius 1 and amplitude 0.2 it is about
    // 11.3 degrees.
    _angle = glm::degrees(std::atan(_amplitude / _radius));
    Tilt();
}

Tween PlateView::Settle(Contexts& contexts, Tween drop) {
    const auto tilt = [this](float t) { SetAmplitude(t); };
    return Tweens::Sequence(this)
        .Append(drop)
        .Join(Tweens::Value(this, 0.0f, 1.0f, TipSeconds, tilt))
        .Call([this, &contexts] {
            Feedback::PlaySound(contexts, contexts.config.plyfold().PlateSound(), RingVolume);
            StartAnimation();
        })
        .Append(Tweens::Value(this, 1.0f, 0.0f, SettleSeconds, tilt).Eased(Ease::InQuad));
}

void PlateView::OnFrame() {
    // The flat amplitude lies below this limit, so a plate at 0 stands still instead of spinning
    // ever faster.
    if (!_isRunning || _amplitude <= RestingAmplitude)
        return;
    // At the widest, 0.4 / 0.2 gives 2 turns a second; at 0.02 it gives 20.
    _time += WobbleRate / _amplitude * Time::Instance().deltaTime * 2 * Pi;
    Tilt();
}

void PlateView::Tilt() {
    // Sine and cosine share the tilt between two axes, so it goes round while its size stays the
    // same.
    transform().rotation(Euler(_angle * std::sin(_time), _angle * std::cos(_time), 0));
}
