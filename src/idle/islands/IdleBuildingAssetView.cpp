/*
 * Rocks the sign along a sine whose phase starts at random, so that buildings don't swing in step;
 * wrapping the phase at 1 makes no jump, as the sine repeats there.
 */
#include "idle/islands/IdleBuildingAssetView.h"

#include "platform/core/EngineRandom.h"
#include "platform/core/Time.h"
#include "platform/math/Scalar.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(IdleBuildingAssetView);

void IdleBuildingAssetView::Bind(Fields& fields) {
    BIND(RendererToColor, SignParent);
}

void IdleBuildingAssetView::OnCreated() {
    _t = EngineRandom::Value();
}

void IdleBuildingAssetView::OnFrame() {
    _t = std::fmod(_t + Time::Instance().ambientDeltaTime / Duration, 1.0f);
    SignParent->localRotation(Euler(0, 0, MaxAngle * std::sin(2 * Pi * _t)));
}
