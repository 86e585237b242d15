/*
 * Turns JSON into values while the parser is still reading, so that each value can note the line
 * reached. Open brackets form a stack: a start event pushes a container, texts are added to the
 * top one, and an end event pops it and adds the finished value to the one below. Syntax errors
 * and repeated keys leave by exception, with file and line.
 */
#include "platform/resources/Value.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace {

/// Builds a `Value` from the parser's events, since the parser's own tree forgets the lines.
class JsonValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    // The stream reads a copy of the text, so a position in it is also an index into the view,
    // which must outlive the builder.
    JsonValueBuilder(std::string_view json, std::string file)
        : _json(json), _stream(std::string(json)), _origin{std::make_shared<std::string>(std::move(file)), 1} {}

    Value Build() {
        // A bottom container without a key, which receives the outermost value as its only item.
        Open();
        nlohmann::json::sax_parse(_stream, this);
        return std::move(_open.back().items.back());
    }

    bool null() override { return AddText(""); }
    bool boolean(bool value) override { return AddText(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return AddText(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return AddText(std::to_string(value)); }
    // Keeps the number as it was written, so 0.10 stays "0.10" and is not rounded by way of a
    // double.
    bool number_float(number_float_t, const string_t& text) override { return AddText(text); }
    bool string(string_t& text) override { return AddText(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(); }
    bool start_array(size_t) override { return Open(); }
    bool end_object() override { return Close(&Container::members); }
    bool end_array() override { return Close(&Container::items); }

    bool key(string_t& name) override {
        // A member is added only when its value is complete, which it is by the time the next key
        // comes. In {"a": 1, "a": 2} the second key finds the first one here.
        if (std::ranges::count(_open.back().members, name, &Value::Member::first) > 0)
            FailHere("\"" + name + "\" is given twice");
        _open.back().key = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // The parser's message opens with its own code and position, up to the first ": ". That
        // part is cut, as Fail supplies the file and line.
        const size_t afterPosition = message.find(": ");
        FailHere(afterPosition == message.npos ? message : message.substr(afterPosition + 2));
    }

private:
    // An open object or array. An object fills the members and an array the items, and the key is
    // set only in an object.
    struct Container {
        Value::Origin origin;
        std::optional<std::string> key;
        std::vector<Value> items;
        std::vector<Value::Member> members;
    };

    // Counts line breaks from where the last call stopped, so the whole text is gone through only
    // once. With 10 characters read, those at 0 to 8 have been counted. The position comes from
    // the buffer, since a stream that has met its end no longer tells it.
    const Value::Origin& Here() {
        // The last character read is left out: after a number it may be the line break that ended it.
        const std::streamoff read = _stream.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
        for (; _counted + 1 < read; ++_counted)
            _origin.line += _json[_counted] == '\n';
        return _origin;
    }

    [[noreturn]] void FailHere(std::string_view message) { Value(Here(), std::string()).Fail(message); }

    bool AddText(std::string text) { return Add(Value(Here(), std::move(text))); }

    bool Add(Value value) {
        Container& container = _open.back();
        // Moving the name out leaves the optional set, so the container still counts as an object.
        // The next key event replaces the name before another value arrives.
        if (container.key)
            container.members.emplace_back(std::move(*container.key), std::move(value));
        else
            container.items.push_back(std::move(value));
        return true;
    }

    bool Open() {
        // Noted at the opening bracket, so a list or record reports the line where it begins.
        _open.push_back({Here()});
        return true;
    }

    template <class Content>
    bool Close(Content Container::*content) {
        // The type of the chosen field selects the constructor, and so the kind. The content has
        // to be moved out before the container is popped.
        Value value(_open.back().origin, std::move(_open.back().*content));
        _open.pop_back();
        return Add(std::move(value));
    }

    std::string_view _json;
    std::istringstream _stream;
    Value::Origin _origin;
    std::streamoff _counted = 0;
    std::vector<Container> _open;
};

} // namespace

Value Value::ParseJson(std::string_view json, std::string file) {
    return JsonValueBuilder(json, std::move(file)).Build();
}
