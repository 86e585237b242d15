#include "services/ads/AdProviders.h"

#include "services/ads/MaxAdProvider.h"

std::unique_ptr<IAdProvider> MakeAdProvider(Contexts& contexts) {
    return std::make_unique<MaxAdProvider>(contexts);
}
