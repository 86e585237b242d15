#pragma once

#include "platform/ecs/Systems.h"

#include <string_view>

class Contexts;

/// An ordered group of systems: a node of the tree that each frame walks.
class Feature : public ecs::Systems {
public:
    Feature() = default;
    /// The name is only for the reader of the code.
    explicit Feature(std::string_view /*name*/) {}

    /// Makes each of the systems from the hub, and adds it.
    template <class... Children>
    void AddAll(Contexts& contexts) {
        (Add<Children>(contexts), ...);
    }
};
