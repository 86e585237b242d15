/*
 * Turns parsed JSON values into C++ values and keeps account of which members of a record were
 * claimed. Most readers go from the value's text through ReadNumber, ReadNumbers or ReadVector,
 * each building on the one before. Bad input ends in a Fail on the value at fault.
 */
#include "platform/resources/Fields.h"

#include "platform/core/Numbers.h"
#include "platform/resources/Palette.h"
#include "platform/resources/Pieces.h"

#include <fmt/format.h>

#include <array>

namespace {

template <class Number>
Number ReadNumber(const Value& value, std::string_view text) {
    // A NaN is refused even if it parses: it compares false with everything, so it would slip past
    // the check on the order of a curve's keys.
    const std::optional<Number> number = ParseNumber<Number>(text);
    if (!number || std::isnan(*number))
        value.Fail(fmt::format("\"{}\" is not a {}", text, std::integral<Number> ? "whole number in range" : "number"));
    return *number;
}

template <class Number>
std::vector<Number> ReadNumbers(const Value& value) {
    std::vector<Number> numbers;
    // "1, 2 3" gives three numbers: each TakePiece cuts at one comma or blank and trims the rest.
    // Empty text gives no numbers.
    if (value.isText())
        for (std::string_view rest = value.text(); !rest.empty();)
            numbers.push_back(ReadNumber<Number>(value, TakePiece(rest, ", \t\r\n")));
    else
        for (const Value& item : value.items())
            numbers.push_back(ReadNumber<Number>(item, item.text()));
    return numbers;
}

template <class Vector>
Vector ReadVector(const Value& value) {
    const auto numbers = ReadNumbers<typename Vector::value_type>(value);
    // An empty list fails here too, so the modulus below never divides by zero. With one number, i
    // % 1 is 0 and "2" fills a Vector3 as 2, 2, 2; with a full set, each index maps to itself.
    if (numbers.size() != 1 && std::ssize(numbers) != Vector::length())
        value.Fail(fmt::format("expected {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i)
        vector[i] = numbers[i % numbers.size()];
    return vector;
}

} // namespace

// Keeps a reference to the record, which must outlive this object, and one flag for each of its
// members.
Fields::Fields(const Value& record, const Context* context)
    : _record(record), _context(context), _claimed(record.members().size()) {}

// Marks the first member of that name, and gives a pointer into the record. A second member of the
// same name would stay unclaimed and fail in RequireAllClaimed.
const Value* Fields::Claim(std::string_view name) {
    const auto& members = _record.members();
    const auto found = std::ranges::find(members, name, &Value::Member::first);
    if (found == members.end())
        return nullptr;
    _claimed[found - members.begin()] = true;
    return &found->second;
}

// Cuts one name off the list for each target, so BindAll must call it in the order of the targets.
// The bool counts as 0 or 1: "_thickness" loses one character, "Label" none.
std::string_view Fields::TakeName(std::string_view& names) {
    const std::string_view name = TakePiece(names, ",");
    return name.substr(name.starts_with('_'));
}

// Runs after a record's Bind; without it a misspelt name would go unnoticed and the field would
// keep its default.
void Fields::RequireAllClaimed() const {
    for (size_t i = 0; i < _claimed.size(); ++i)
        if (const auto& [name, value] = _record.members()[i]; !_claimed[i])
            value.Fail(fmt::format("there is no field \"{}\" here", name));
}

// The match is exact, including case. BINDABLE_ENUM uses the position as an index into its list of
// values, which is spelt in the same order.
size_t detail::ReadEnumerator(const Value& value, std::string_view names) {
    std::string_view rest = names;
    for (size_t index = 0; !rest.empty(); ++index)
        if (TakePiece(rest, ",") == value.text())
            return index;
    value.Fail(fmt::format("\"{}\" is not one of {}", value.text(), names));
}

// The expression is worked out before the assignment, so a read that fails leaves the target as it
// was.
#define DEFINE_VALUE_READER(Type, expression)                                                                          \
    void ValueReader<Type>::Read(const Value& value, Type& target, const Fields&) {                                    \
        target = expression;                                                                                           \
    }

// "false" is at position 0 and "true" at 1; any other text fails in ReadEnumerator.
DEFINE_VALUE_READER(bool, detail::ReadEnumerator(value, "false, true") == 1)
DEFINE_VALUE_READER(int32_t, ReadNumber<int32_t>(value, value.text()))
DEFINE_VALUE_READER(int64_t, ReadNumber<int64_t>(value, value.text()))
DEFINE_VALUE_READER(float, ReadNumber<float>(value, value.text()))
DEFINE_VALUE_READER(double, ReadNumber<double>(value, value.text()))
DEFINE_VALUE_READER(std::string, value.text())
DEFINE_VALUE_READER(Vector2, ReadVector<Vector2>(value))
DEFINE_VALUE_READER(Vector3, ReadVector<Vector3>(value))
DEFINE_VALUE_READER(Vector4, ReadVector<Vector4>(value))
DEFINE_VALUE_READER(Vector2Int, ReadVector<Vector2Int>(value))
DEFINE_VALUE_READER(Quaternion, Euler(ReadVector<Vector3>(value)))

#undef DEFINE_VALUE_READER

void ValueReader<Rect>::Read(const Value& value, Rect& target, const Fields&) {
    // Read as a Vector4, so one number stands for all four here too.
    const auto numbers = ReadVector<Vector4>(value);
    target = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ValueReader<Color>::Read(const Value& value, Color& target, const Fields&) {
    // "$Ink 0.5" splits into the name "$Ink" and the alpha "0.5", which replaces the colour's own
    // alpha rather than scaling it. With no second piece the colour keeps its own.
    std::string_view alpha = value.text();
    const std::string_view name = TakePiece(alpha, " ");
    const std::optional<Color> color = name.starts_with('$') ? Palette::Find(name.substr(1)) : Color::Parse(name);
    if (!color)
        value.Fail(fmt::format("\"{}\" is neither a colour nor in the palette", value.text()));
    target = *color;
    if (!alpha.empty())
        target.a = ReadNumber<float>(value, alpha);
}

void ValueReader<AnimationCurve>::Read(const Value& value, AnimationCurve& target, const Fields&) {
    target.keys.clear();
    for (const Value& item : value.items()) {
        std::vector<float> numbers = ReadNumbers<float>(item);
        if (numbers.size() != 2 && numbers.size() != 4)
            item.Fail("a key is a time and a value, with or without two tangents");
        // Times must rise strictly: two keys at the same time fail as well.
        if (!target.keys.empty() && numbers[0] <= target.keys.back().time)
            item.Fail("the keys are not in order of time");
        // A key without tangents gets zeros for them: "0.5 1" becomes 0.5, 1, 0, 0.
        numbers.resize(4);
        target.keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
}
