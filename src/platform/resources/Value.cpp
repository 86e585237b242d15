/*
 * Holds one of three kinds of data in a single class, where only the field of the present kind is
 * filled and the other two stay empty. The accessors lean on that: they check the kind, then read
 * their field, and each failure goes through the member Fail, which puts the origin in front.
 */
#include "platform/resources/Value.h"

#include "platform/core/Error.h"
#include "platform/resources/Pieces.h"

Value::Value(Origin origin, std::string text) : _origin(std::move(origin)), _kind(Kind::Text), _text(std::move(text)) {}

Value::Value(Origin origin, std::vector<Value> items)
    : _origin(std::move(origin)), _kind(Kind::List), _items(std::move(items)) {}

Value::Value(Origin origin, std::vector<Member> members)
    : _origin(std::move(origin)), _kind(Kind::Record), _members(std::move(members)) {}

const std::string& Value::text() const {
    if (!isText())
        Fail("expected a single value");
    return _text;
}

std::vector<Value> Value::items() const {
    if (_kind == Kind::Record)
        Fail("expected a list");
    std::vector<Value> items = _items;
    // For a list the text is empty, so this loop adds nothing. For the text "a,b" the list is
    // empty instead, and both pieces get the origin of the whole text.
    for (std::string_view rest = WithoutBlanks(_text); !rest.empty();)
        items.emplace_back(_origin, std::string(TakePiece(rest, ",")));
    return items;
}

const std::vector<Value::Member>& Value::members() const {
    // An empty text gets through, and its member list is empty too.
    if (isList() || !_text.empty())
        Fail("expected named values");
    return _members;
}

const Value* Value::Find(std::string_view name) const {
    const auto found = std::ranges::find(members(), name, &Member::first);
    return found == _members.end() ? nullptr : &found->second;
}

void Value::Set(std::string name, Value value) {
    // Find looks through members(), so setting on a list or a non-empty text fails here. The cast
    // is sound because the member belongs to this non-const object.
    if (const Value* present = Find(name))
        *const_cast<Value*>(present) = std::move(value);
    else
        _members.emplace_back(std::move(name), std::move(value));
    // Turns an empty text into a record once it has its first member.
    _kind = Kind::Record;
}

void Value::Fail(std::string_view message) const {
    ::Fail("{}:{}: {}", _origin.file ? *_origin.file : "(no file)", _origin.line, message);
}
