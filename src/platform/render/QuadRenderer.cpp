/*
 * Passes itself to the view builder, and binds one flag after the base's fields.
 */
#include "platform/render/QuadRenderer.h"

#include "platform/render/ViewBuilder.h"
#include "platform/resources/Fields.h"

void QuadRenderer::Submit(ViewBuilder& view) {
    view.AddQuads(*this);
}

void QuadRenderer::Bind(Fields& fields) {
    Renderer::Bind(fields);
    BIND(_onTop);
}
