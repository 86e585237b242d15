// Reads recipes; docs/models.md describes them.
#pragma once

#include "Step.h"

#include <filesystem>
#include <set>

namespace models {

/// A recipe with its names, sums, uses and repetitions resolved: only groups and the builders' own steps remain.
struct Recipe {
    /// A group of everything that is to be built.
    Step body;
    /// The steps that ask for more to be baked: `paint`, `icon`, `edible`, `variant` and `pixels`.
    std::vector<Step> orders;
    /// Every file that was read.
    std::set<std::filesystem::path> files;

    /// Reads `file`, whose `use` steps name files below `root`. The values of `variant` set its parameters.
    static Recipe Read(const std::filesystem::path& root, const std::filesystem::path& file, const Step& variant = {});

    /// The first order with that verb, or null.
    const Step* FindOrder(std::string_view verb) const;
};

} // namespace models
