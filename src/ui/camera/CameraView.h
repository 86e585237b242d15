#pragma once

#include "app/views/EngineView.h"
#include "platform/render/Camera.h"

/// A camera whose background, once it is linked, follows the theme.
class CameraView : public EngineView, public IAnyThemeConfigListener {
public:
    /// The template's object named "Camera", or else the view's own.
    Handle<::Camera> Camera;

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnyThemeConfig(ConfigEntity entity, const std::shared_ptr<IThemeConfig>& value) override;
    void Bind(Fields& fields) override;

protected:
    void OnCreated() override;
};
