/*
 * Picks the settings in force: scripts join a running list when enabled and leave it when
 * disabled, and the last in it wins.
 */
#include "platform/render/RenderSettings.h"

#include "platform/scene/Running.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(SceneRenderSettings);

RenderSettings& RenderSettings::Active() {
    const auto scenes = Running<SceneRenderSettings>::All();
    // The reference may lie inside a script, so it must not outlive that one.
    return scenes.empty() ? Global<RenderSettings>() : scenes.back()->settings;
}

void RenderSettings::Bind(Fields& fields) {
    BIND(ambientLight, fog, fogColor, fogMode, fogDensity, fogStartDistance, fogEndDistance);
}

void SceneRenderSettings::Bind(Fields& fields) {
    settings.Bind(fields);
}

void SceneRenderSettings::OnEnabled() {
    Running<SceneRenderSettings>::Join(*this);
}

void SceneRenderSettings::OnDisabled() {
    Running<SceneRenderSettings>::Leave(*this);
}
