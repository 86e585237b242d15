/*
 * A script that holds two points and binds them as fields.
 */
#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Script.h"

/// Two authored points.
class Line final : public Script {
public:
    Vector3 P0, P1{1, 1, 0};

    void Bind(Fields& fields) override;
};
