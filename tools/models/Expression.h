#pragma once

#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace models {

/// The chance in a recipe. One seed gives one sequence on every machine.
class Dice {
public:
    explicit Dice(unsigned seed = 1) : _engine(seed) {}

    float Range(float min, float max) { return min + (max - min) * static_cast<float>(_engine() / 4294967296.0); }

private:
    std::mt19937 _engine;
};

/// Works out a list of sums parted by commas or semicolons. From loosest to tightest they may use < and > (1 or 0),
/// a~b (any number between), + and -, *, / and %, brackets, sin() and cos(). Nothing when `text` is no such list.
std::optional<std::vector<float>> EvaluateNumbers(std::string_view text, Dice& dice);

} // namespace models
