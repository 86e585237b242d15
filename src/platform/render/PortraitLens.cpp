#include "platform/render/Camera.h"
#include "platform/scene/ScriptFields.h"

#include <algorithm>
#include <cmath>

/// Widens the view of the perspective camera beside it on a screen narrower than the one it was framed for, so that
/// it sees the same width there, and only more above and below.
class PortraitLens final : public Script {
    void Bind(Fields& fields) override { BIND(_framedAspect); }

    void OnStart() override {
        _camera = gameObject().Get<Camera>();
        _framedFieldOfView = _camera->fieldOfView();
        OnFrame();
    }

    // A window can be resized at any frame, and this costs little.
    void OnFrame() override {
        const float widening = std::max(_framedAspect / _camera->aspect(), 1.0f);
        const float half = std::atan(std::tan(glm::radians(_framedFieldOfView) / 2) * widening);
        _camera->fieldOfView(glm::degrees(2 * half));
    }

    /// Width over height of the screen that the scene was framed on.
    float _framedAspect = 9.0f / 16;
    Handle<Camera> _camera;
    float _framedFieldOfView = 0;
};

REGISTER_SCRIPT(PortraitLens);
