/*
 * Installs the test ad presenter, then makes the mediated provider for the given contexts.
 */
#include "services/ads/AdProviders.h"

#include "services/ads/MaxAdProvider.h"
#include "services/testads/TestAdPresenter.h"

std::unique_ptr<IAdProvider> MakeAdProvider(Contexts& contexts) {
    TestAdPresenter::Install();
    return std::make_unique<MaxAdProvider>(contexts);
}
