#pragma once

#include "app/ads/IAdProvider.h"

#include <memory>

class Contexts;

/// The provider that the game uses: the mediated one, whose client shows test ads here.
std::unique_ptr<IAdProvider> MakeAdProvider(Contexts& contexts);
