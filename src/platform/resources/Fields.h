// Authored values reach C++ by name. A class lists its fields once:
//
//     void Bind(Fields& fields) { BIND(_thickness, _foldingCurve, Label); }
//
// A field's name is the member's, without a leading underscore. A field that is not given keeps its default; a name
// that no field claims is an error with file and line.
#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Value.h"

#include <initializer_list>
#include <span>

class Fields;

/// How a `T` is read; specialise it to make another type bindable. A reader has
///
///     static void Read(const Value& value, T& target, const Fields& fields);
///
/// and may have `static void ReadAbsent(std::string_view name, T& target, const Fields& fields)` for a field that the
/// data does not mention.
template <class T>
struct ValueReader;

/// Hands the members of one authored record to the fields that claim them.
class Fields {
public:
    /// What the readers of some types need to know of the place being bound, such as the objects of a template.
    struct Context {
        virtual ~Context() = default;
    };

    explicit Fields(const Value& record, const Context* context = nullptr);

    /// Reads the member `name` into `target`. Returns whether it was there.
    template <class T>
    bool operator()(std::string_view name, T& target) {
        const Value* value = Claim(name);
        if (value)
            ValueReader<T>::Read(*value, target, *this);
        else if constexpr (requires { ValueReader<T>::ReadAbsent(name, target, *this); })
            ValueReader<T>::ReadAbsent(name, target, *this);
        return value != nullptr;
    }

    /// What `BIND` expands to: `names` is the comma-separated spelling of `targets`.
    template <class... T>
    void BindAll(std::string_view names, T&... targets) {
        ((*this)(TakeName(names), targets), ...);
    }

    /// Fails at the first member that no field has claimed.
    void RequireAllClaimed() const;

    const Value& record() const { return _record; }
    const Context* context() const { return _context; }

private:
    const Value* Claim(std::string_view name);
    static std::string_view TakeName(std::string_view& names);

    const Value& _record;
    const Context* _context;
    std::vector<bool> _claimed;
};

/// Binds the listed members, through the `fields` in scope.
#define BIND(...) fields.BindAll(#__VA_ARGS__, __VA_ARGS__)

// Vectors, rectangles and rotations (as Euler angles) are numbers parted by blanks, or a list; one number fills a whole
// vector. A colour is "#RRGGBB", "#RRGGBBAA", or from the palette: "$Ink", or with an alpha "$Ink 0.5". A curve is a
// list of "time value inTangent outTangent".
#define DECLARE_VALUE_READER(Type)                                                                                     \
    template <>                                                                                                        \
    struct ValueReader<Type> {                                                                                         \
        static void Read(const Value& value, Type& target, const Fields& fields);                                      \
    }

DECLARE_VALUE_READER(bool);
DECLARE_VALUE_READER(int32_t);
DECLARE_VALUE_READER(int64_t);
DECLARE_VALUE_READER(float);
DECLARE_VALUE_READER(double);
DECLARE_VALUE_READER(std::string);
DECLARE_VALUE_READER(Vector2);
DECLARE_VALUE_READER(Vector3);
DECLARE_VALUE_READER(Vector4);
DECLARE_VALUE_READER(Vector2Int);
DECLARE_VALUE_READER(Quaternion);
DECLARE_VALUE_READER(Rect);
DECLARE_VALUE_READER(Color);
DECLARE_VALUE_READER(AnimationCurve);

template <class T>
struct ValueReader<std::vector<T>> {
    static void Read(const Value& value, std::vector<T>& target, const Fields& fields) {
        target.clear();
        for (const Value& item : value.items())
            ValueReader<T>::Read(item, target.emplace_back(), fields);
    }
};

template <class T>
struct ValueReader<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& target, const Fields& fields) {
        ValueReader<T>::Read(value, target.emplace(), fields);
    }
};

/// A record is any class with a `Bind`.
template <class T>
requires requires(T& record, Fields& fields) {
    record.Bind(fields);
}
struct ValueReader<T> {
    static void Read(const Value& value, T& target, const Fields& outer) {
        Fields fields(value, outer.context());
        target.Bind(fields);
        fields.RequireAllClaimed();
    }
};

/// A resource is given by its name; the empty text is none.
template <Loadable T>
struct ValueReader<Resource<T>> {
    static void Read(const Value& value, Resource<T>& target, const Fields&) {
        target = value.text().empty() ? nullptr : Resources::Load<T>(value.text());
        if (!target && !value.text().empty())
            value.Fail("there is no resource named \"" + value.text() + "\"");
    }
};

namespace detail {
/// The position of the value's text among the comma-separated `names`.
size_t ReadEnumerator(const Value& value, std::string_view names);
} // namespace detail

/// Makes an enumeration bindable by the names of its values: `BINDABLE_ENUM(Side, Left, Right);`, outside any
/// namespace.
#define BINDABLE_ENUM(Type, ...)                                                                                       \
    template <>                                                                                                        \
    struct ValueReader<Type> {                                                                                         \
        static void Read(const Value& value, Type& target, const Fields&) {                                            \
            using enum Type;                                                                                           \
            target = std::initializer_list<Type>{__VA_ARGS__}.begin()[detail::ReadEnumerator(value, #__VA_ARGS__)];    \
        }                                                                                                              \
    }
