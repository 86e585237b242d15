#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A piece of authored data that knows where it was written: a text, a list, or a record of named values.
/// Templates and configuration files are both read into these, so one `ValueReader` serves both.
class Value {
public:
    struct Origin {
        std::shared_ptr<const std::string> file;
        int line = 0;
    };
    using Member = std::pair<std::string, Value>;

    Value(Origin origin, std::string text);
    Value(Origin origin, std::vector<Value> items);
    Value(Origin origin, std::vector<Member> members);

    /// Reads JSON. Numbers and booleans become their text, and null the empty text.
    static Value ParseJson(std::string_view json, std::string file);

    /// Fails unless this is a text.
    const std::string& text() const;
    /// A list's items. A text counts as the list of its comma-separated pieces.
    std::vector<Value> items() const;
    /// Fails unless this is a record. The empty text counts as an empty one.
    const std::vector<Member>& members() const;

    bool isText() const { return _kind == Kind::Text; }
    bool isList() const { return _kind == Kind::List; }

    /// A record's member of that name, or null.
    const Value* Find(std::string_view name) const;
    /// Adds a member to a record, or replaces the one of that name.
    void Set(std::string name, Value value);

    const Origin& origin() const { return _origin; }

    /// Throws an `Error` that starts with this value's file and line.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    enum class Kind { Text, List, Record };

    Origin _origin;
    Kind _kind;
    std::string _text;
    std::vector<Value> _items;
    std::vector<Member> _members;
};
