#pragma once

#include "app/views/EngineView.h"

/// The root of a canvas: its safe part, between two layers that span the whole screen.
class SafeCanvasView final : public EngineView {
public:
    Handle<EngineView> UnsafeBackground, Content, UnsafeForeground;

    void Bind(Fields& fields) override;
};
