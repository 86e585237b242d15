// plyfold-levels FOLDER [SEED] writes the level pictures, and lists how hard each is.
#include "levels/maker/Campaign.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

namespace {

/// The seed that made the pictures in assets/levels.
constexpr uint64_t ShippedSeed = 1;

void WriteLevels(const std::vector<Level>& levels, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    int number = 0;
    for (const auto& [layout, winChance] : levels) {
        const std::filesystem::path file = folder / fmt::format("{:03}.png", ++number);
        layout.WritePng(file);
        fmt::print("{}: {:2} cells, random play wins 1 in {:.0f}\n", file.string(), layout.Stacks().size(),
                   1 / winChance);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<uint64_t> seed = argc > 2 ? ParseNumber<uint64_t>(argv[2]) : ShippedSeed;
    // An option, such as --help, is no folder to write into.
    if (argc < 2 || argc > 3 || !seed || argv[1][0] == '-') {
        fmt::print(stderr, "Usage: plyfold-levels FOLDER [SEED]\n");
        return EXIT_FAILURE;
    }
    const std::filesystem::path folder = argv[1];
    const bool written = ErrorBoundary::Run([&] {
        const Campaign campaign = Campaign::Make(*seed);
        WriteLevels(campaign.normal, folder / "Normal");
        WriteLevels(campaign.challenges, folder / "Challenge");
    });
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
