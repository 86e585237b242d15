/*
 * Gives a linked camera the background colour of the theme, at once if a theme is set and again
 * whenever the listener is told of one.
 */
#include "ui/camera/CameraView.h"

#include "model/config/IThemeConfig.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(CameraView);

void CameraView::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    Listen<IAnyThemeConfigListener>(this);
    // The theme may have been set before this view began to listen, so the present one is applied
    // by hand.
    if (const ConfigEntity theme = contexts.config.themeConfigEntity())
        OnAnyThemeConfig(theme, theme.themeConfig().value);
}

void CameraView::OnAnyThemeConfig(ConfigEntity, const std::shared_ptr<IThemeConfig>& value) {
    Camera->backgroundColor(value->CameraBackgroundColor());
}

void CameraView::Bind(Fields& fields) {
    BIND(Camera);
}

void CameraView::OnCreated() {
    if (!Camera)
        Camera = gameObject().Get<::Camera>();
}
