/*
 * Keeps a renderer in the running list from when it is enabled until it is disabled.
 */
#include "platform/render/Renderer.h"

#include "platform/resources/Fields.h"
#include "platform/scene/Running.h"

void Renderer::Bind(Fields& fields) {
    BIND(_sortingOrder);
}

void Renderer::OnEnabled() {
    Running<Renderer>::Join(*this);
}

void Renderer::OnDisabled() {
    Running<Renderer>::Leave(*this);
}
