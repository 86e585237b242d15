#pragma once

#include "model/Feature.h"
#include "model/modal/ModalCategory.h"

/// Keeps a stack of modals for each category, and the history of which came to the top when.
class ModalFeature final : public Feature {
public:
    ModalFeature(Contexts& contexts, std::initializer_list<ModalCategory> categories);
};
