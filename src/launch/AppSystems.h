#pragma once

#include "model/Feature.h"

#include <thread>

/// The root of the system tree.
class AppSystems final : public Feature {
public:
    AppSystems(Contexts& contexts, std::thread::id mainThread);
};
