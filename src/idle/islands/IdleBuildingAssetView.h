#pragma once

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"

/// The root of a building's look: names what takes the area's colour, and rocks the area's sign.
class IdleBuildingAssetView final : public Script {
public:
    Handle<MeshRenderer> RendererToColor;
    Handle<Transform> SignParent;

private:
    /// In degrees, and the seconds of one swing there and back.
    static constexpr float MaxAngle = 12, Duration = 4;

    void Bind(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

    /// In swings.
    float _t = 0;
};
