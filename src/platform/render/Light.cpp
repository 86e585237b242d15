/*
 * Lists a light among the running ones while it is enabled, and binds its settings as fields.
 */
#include "platform/render/Light.h"

#include "platform/scene/Running.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(Light);

void Light::Bind(Fields& fields) {
    BIND(_color, _intensity, _shadowStrength);
}

void Light::OnEnabled() {
    Running<Light>::Join(*this);
}

void Light::OnDisabled() {
    Running<Light>::Leave(*this);
}
