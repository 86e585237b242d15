/*
 * Reads arithmetic text and computes it in the same pass, without building a tree. `List` starts
 * `Chain(0)` for each number, `Chain` calls itself for the next tighter level until `Term` reads a
 * number, a sign or a bracket, and a bracket starts again at `Chain(0)`. They share `_rest`, the
 * text still unread, and `_broken`, which stays set after a mistake, so that reading can run on
 * and `List` judges at the end.
 */
#include "Expression.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace models {

namespace {

class ExpressionReader {
public:
    ExpressionReader(std::string_view text, Dice& dice) : _rest(text), _dice(dice) {}

    std::optional<std::vector<float>> List() {
        std::vector<float> numbers{Chain(0)};
        while (Take(",") || Take(";"))
            numbers.push_back(Chain(0));
        // Catches 1/0 as well as a written inf or nan. Text left in `_rest`, even a space, also
        // refuses the list.
        const bool finite = std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
        return finite && !_broken && _rest.empty() ? std::optional(numbers) : std::nullopt;
    }

private:
    static constexpr std::array<std::string_view, 4> OperatorsByTightness{"<>", "~", "+-", "*/%"};

    bool Take(std::string_view token) {
        const bool found = _rest.starts_with(token);
        _rest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    // Works from left to right: for 2-3-4 `value` goes 2, -1, -5.
    float Chain(size_t tightness) {
        if (tightness == OperatorsByTightness.size())
            return Term();
        float value = Chain(tightness + 1);
        // At the end of the text `find_first_of` gives npos, not 0, which ends the loop.
        while (_rest.find_first_of(OperatorsByTightness[tightness]) == 0) {
            const char sign = _rest[0];
            _rest.remove_prefix(1);
            value = Apply(sign, value, Chain(tightness + 1));
        }
        return value;
    }

    float Apply(char sign, float a, float b) {
        switch (sign) {
        case '<':
            return a < b;
        case '>':
            return a > b;
        case '~':
            return _dice.Range(a, b);
        case '+':
            return a + b;
        case '-':
            return a - b;
        case '*':
            return a * b;
        case '/':
            return a / b;
        default:
            return std::fmod(a, b);
        }
    }

    float Term() {
        // A leading minus binds tighter than the operators, so 2--3 is 5.
        if (Take("-"))
            return -Term();
        if (Take("sin("))
            return std::sin(glm::radians(RestOfBracket()));
        if (Take("cos("))
            return std::cos(glm::radians(RestOfBracket()));
        if (Take("("))
            return RestOfBracket();
        float value = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        // Where no number stands, `end` stays at the start and `value` at 0.
        _broken |= error != std::errc();
        _rest.remove_prefix(end - _rest.data());
        return value;
    }

    float RestOfBracket() {
        const float value = Chain(0);
        _broken |= !Take(")");
        return value;
    }

    std::string_view _rest;
    Dice& _dice;
    bool _broken = false;
};

} // namespace

std::optional<std::vector<float>> EvaluateNumbers(std::string_view text, Dice& dice) {
    return ExpressionReader(text, dice).List();
}

} // namespace models
