/*
 * Reads the values of a recipe step and turns them into checked types, or fails with the step's
 * origin and verb. The typed readers end in one lookup, which marks the value as asked; testing
 * for presence alone does not mark it. A fallback is used just where the value is absent, so a
 * given value of the wrong kind still fails. Once a step tree has been used up, the final check
 * walks it for values that were left unmarked, so it must run last.
 */
#include "Step.h"

#include "platform/core/Error.h"
#include "platform/math/Quaternion.h"

#include <glm/gtx/transform.hpp>

#include <algorithm>

namespace models {

namespace {

/// Far more than any model needs; it stops a slip of the pen from filling the memory.
constexpr int MostCount = 4096;

std::string Described(const std::string& name) {
    return name.empty() ? "a value without a name" : '"' + name + '"';
}

// The reference points into the step's own map, so it lives no longer than the step. The mark can
// be set on a const step because the flag is mutable.
const Step::Value& Ask(const Step& step, const std::string& name) {
    const auto found = step.values.find(name);
    step.Require(found != step.values.end(), "needs " + Described(name));
    found->second.asked = true;
    return found->second;
}

void RequireKind(const Step& step, const std::string& name, bool fits, std::string_view kind) {
    if (!fits)
        step.Fail(fmt::format("needs {} for {}, not \"{}\"", kind, Described(name), Ask(step, name).text));
}

} // namespace

std::string Step::Word(const std::string& name, std::optional<std::string> fallback) const {
    return fallback && !Has(name) ? *fallback : Ask(*this, name).text;
}

const std::vector<float>& Step::Numbers(const std::string& name) const {
    const std::vector<float>& numbers = Ask(*this, name).numbers;
    RequireKind(*this, name, !numbers.empty(), "numbers");
    return numbers;
}

float Step::Number(const std::string& name, std::optional<float> fallback) const {
    if (fallback && !Has(name))
        return *fallback;
    RequireKind(*this, name, Numbers(name).size() == 1, "one number");
    return Numbers(name)[0];
}

int Step::Count(const std::string& name, int least, std::optional<int> fallback) const {
    const float number = Number(name, fallback);
    RequireKind(*this, name, number >= least && number <= MostCount, fmt::format("{} to {}", least, MostCount));
    return static_cast<int>(number);
}

Color Step::Colour(const std::string& name, std::optional<Color> fallback) const {
    if (fallback && !Has(name))
        return *fallback;
    const std::optional<Color> color = Color::Parse(Word(name));
    RequireKind(*this, name, color.has_value(), "a colour");
    return *color;
}

Vector3 Step::Vector(const std::string& name, Vector3 fallback) const {
    if (!Has(name))
        return fallback;
    const std::vector<float>& n = Numbers(name);
    RequireKind(*this, name, n.size() == 2 || n.size() == 3, "two or three numbers");
    return {n[0], n[1], n.size() == 3 ? n[2] : fallback.z};
}

Vector3 Step::Size(const std::string& name, Vector3 fallback) const {
    // With the default fallback, "2" gives (2, 2, 2), while "2 3" gives (2, 3, 1).
    const Vector3 size = Has(name) && Numbers(name).size() == 1 ? Vector3(Number(name)) : Vector(name, fallback);
    RequireKind(*this, name, size.x != 0 && size.y != 0 && size.z != 0, "a size without zeros");
    return size;
}

std::vector<Vector3> Step::Points(const std::string& name, size_t least) const {
    const std::vector<float>& n = Numbers(name);
    // Semicolons part the points, so there is one more point than semicolons and the division
    // below never meets a zero. "0 0; 1 0; 1 2" has two semicolons and six numbers: three points
    // with a stride of 2. A semicolon at the end counts as a further point, so "0 0; 1 0;" fails,
    // as 4 numbers do not divide by 3.
    const size_t count = std::ranges::count(Word(name), ';') + 1;
    const size_t stride = n.size() / count;
    RequireKind(*this, name, count >= least && n.size() % count == 0 && (stride == 2 || stride == 3),
                fmt::format("{} or more points", least));
    std::vector<Vector3> points;
    for (size_t i = 0; i < n.size(); i += stride)
        points.emplace_back(n[i], n[i + 1], stride == 3 ? n[i + 2] : 0);
    return points;
}

Matrix4 Step::Placement() const {
    // A single number turns about z, which suits flat drawings in x and y.
    const Vector3 turn = Has("turn") && Numbers("turn").size() == 1 ? Vector3(0, 0, Number("turn")) : Vector("turn");
    // The rightmost matrix acts first: scale, turn, move, then the copy's placement. Swapping the
    // first two would skew a turned solid whose scale is uneven.
    return copyPlacement * glm::translate(Vector("at")) * glm::mat4_cast(Euler(turn)) * glm::scale(Size("scale"));
}

void Step::RequireAllAsked() const {
    // The map is sorted by name, so the value reported first is the first by name, not by its
    // place in the line.
    for (const auto& [name, value] : values)
        Require(value.asked, "has no use for " + Described(name));
    for (const Step& child : children)
        child.RequireAllAsked();
}

void Step::Fail(std::string_view message) const {
    ::Fail("{}: {} {}", origin, verb, message);
}

void Step::Require(bool condition, std::string_view message) const {
    if (!condition)
        Fail(message);
}

} // namespace models
