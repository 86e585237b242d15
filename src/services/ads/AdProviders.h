#pragma once

#include "app/ads/IAdProvider.h"

#include <memory>

class Contexts;

/// The provider that the game uses.
std::unique_ptr<IAdProvider> MakeAdProvider(Contexts& contexts);
