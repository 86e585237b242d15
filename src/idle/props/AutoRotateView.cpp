#include "platform/core/Time.h"
#include "platform/scene/ScriptFields.h"
#include "platform/scene/Transform.h"

/// Turns its object for ever.
class AutoRotateView final : public Script {
    void Bind(Fields& fields) override { BIND(_rotation); }
    void OnCreated() override { _angles = EulerAngles(transform().localRotation()); }

    void OnFrame() override {
        _angles = glm::mod(_angles + glm::dvec3(_rotation * Time::Instance().ambientDeltaTime), 360.0);
        transform().localRotation(Euler(Vector3(_angles)));
    }

    /// Degrees a second, about each axis.
    Vector3 _rotation;
    /// In double precision, so that two opposite turns go on cancelling for hours.
    glm::dvec3 _angles;
};

REGISTER_SCRIPT(AutoRotateView);
