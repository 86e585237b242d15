#include "platform/scene/TemplateNode.h"

#include "platform/core/Error.h"
#include "platform/resources/Pieces.h"
#include "platform/resources/Resources.h"

#include <pugixml.hpp>

namespace {

using NamedValues = std::vector<Value::Member>;

/// The nearest descendant that answers to `path`: its first name at any depth, and likewise each later one below that.
/// Gives the list that holds it, and its place there.
std::pair<std::vector<TemplateNode>*, size_t> FindNode(TemplateNode& top, std::string_view path) {
    const std::string_view name = TakePiece(path, "/");
    std::vector<TemplateNode*> parents{&top};
    for (size_t next = 0; next < parents.size(); ++next) {
        std::vector<TemplateNode>& children = parents[next]->children;
        for (size_t i = 0; i < children.size(); ++i) {
            if (children[i].name == name)
                return path.empty() ? std::pair(&children, i) : FindNode(children[i], path);
            parents.push_back(&children[i]);
        }
    }
    return {};
}

/// Reads one file for one use of it.
class TemplateReader {
public:
    TemplateReader(const std::filesystem::path& file, const TemplateReader* includer)
        : _file(std::make_shared<std::string>(file)), _includer(includer), _parameters({}, NamedValues()) {
        const std::string xml = Resources::ReadFile(file);
        for (size_t at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1))
            _lineEnds.push_back(static_cast<ptrdiff_t>(at));
        if (const pugi::xml_parse_result result = _document.load_buffer(xml.data(), xml.size()); !result)
            Value(OriginAt(result.offset), std::string()).Fail(result.description());
        if (const pugi::xml_node second = _document.document_element().next_sibling())
            FailAt(second, "a file has one root");
        for (auto& [name, value] : ReadAttributes(_document.document_element().child("Parameters")))
            _parameters.Set(name, std::move(value));
    }

    TemplateNode ReadRoot() const { return ReadObject(_document.document_element()); }

private:
    Value::Origin OriginAt(ptrdiff_t offset) const {
        return {_file, 1 + static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin())};
    }

    Value::Origin OriginOf(pugi::xml_node element) const { return OriginAt(element.offset_debug()); }

    [[noreturn]] void FailAt(pugi::xml_node element, std::string_view message) const {
        Value(OriginOf(element), std::string()).Fail(message);
    }

    /// Puts each parameter's value in place of its "{name}". A mistake is then blamed on the place that gave the value.
    Value ReadText(Value::Origin origin, std::string text) const {
        for (const auto& [name, argument] : _parameters.members()) {
            const std::string mark = "{" + name + "}";
            for (size_t at = 0; (at = text.find(mark, at)) != text.npos; at += argument.text().size()) {
                text.replace(at, mark.size(), argument.text());
                origin = argument.origin();
            }
        }
        return {std::move(origin), std::move(text)};
    }

    NamedValues ReadAttributes(pugi::xml_node element) const {
        NamedValues values;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (element.attribute(attribute.name()) != attribute)
                FailAt(element, fmt::format("\"{}\" is given twice", attribute.name()));
            // Names point into the parsed copy of the file, so their distance is a distance in the file.
            const ptrdiff_t offset = element.offset_debug() + (attribute.name() - element.name());
            values.emplace_back(attribute.name(), ReadText(OriginAt(offset), attribute.value()));
        }
        return values;
    }

    NamedValues ReadFields(pugi::xml_node element) const {
        NamedValues fields = ReadAttributes(element);
        for (const pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element)
                FailAt(child, "expected a field, not text");
            fields.emplace_back(child.name(), ReadValue(child));
        }
        return fields;
    }

    Value ReadValue(pugi::xml_node element) const {
        if (element.child("Item")) {
            std::vector<Value> items;
            for (const pugi::xml_node child : element.children()) {
                if (child.name() != std::string_view("Item") || element.first_attribute())
                    FailAt(child, "a list holds nothing but <Item>s");
                items.push_back(ReadValue(child));
            }
            return {OriginOf(element), std::move(items)};
        }
        if (element.first_attribute() || element.first_child().type() == pugi::node_element)
            return {OriginOf(element), ReadFields(element)};
        return ReadText(OriginOf(element), element.child_value());
    }

    TemplateNode ReadObject(pugi::xml_node element) const {
        const std::string_view tag = element.name();
        NamedValues attributes = ReadAttributes(element);
        if (tag == "Include") {
            TemplateNode node = ReadIncluded(element, attributes);
            Apply(element, std::move(attributes), node, Scripts::Merge);
            return node;
        }
        const bool isScene = tag == "Scene" && !_includer && element == _document.document_element();
        const auto makePlacement = ScriptRegistry::FindPlacement(isScene ? "Object" : tag);
        if (!makePlacement)
            FailAt(element, fmt::format("<{}> is neither a script nor a kind of object that can stand here", tag));
        TemplateNode node{std::string(tag), makePlacement, Value(OriginOf(element), NamedValues())};
        Apply(element, std::move(attributes), node, Scripts::Add);
        return node;
    }

    /// Takes "template" and the parameters out of `attributes`.
    TemplateNode ReadIncluded(pugi::xml_node element, NamedValues& attributes) const {
        const std::string name = Take(element, attributes, "template");
        const auto file = TemplateNode::FindFile(name);
        if (!file)
            FailAt(element, fmt::format("there is no template \"{}\"", name));
        for (const TemplateReader* reader = this; reader; reader = reader->_includer)
            if (*reader->_file == *file)
                FailAt(element, fmt::format("\"{}\" includes itself", name));

        TemplateReader included(*file, this);
        std::erase_if(attributes, [&](const Value::Member& attribute) {
            const bool isParameter = included._parameters.Find(attribute.first);
            if (isParameter)
                included._parameters.Set(attribute.first, attribute.second);
            return isParameter;
        });
        TemplateNode node = included.ReadRoot();
        node.name = file->stem();
        return node;
    }

    std::string Take(pugi::xml_node element, NamedValues& attributes, std::string_view name) const {
        const auto found = std::ranges::find(attributes, name, &Value::Member::first);
        if (found == attributes.end())
            FailAt(element, fmt::format("<{}> needs \"{}\"", element.name(), name));
        std::string text = found->second.text();
        attributes.erase(found);
        return text;
    }

    /// Whether a script's tag sets fields of a script of that class that the object already has.
    enum class Scripts { Add, Merge };

    void Apply(pugi::xml_node element, NamedValues attributes, TemplateNode& node, Scripts scripts) const {
        for (auto& [name, value] : attributes) {
            if (name == "name")
                node.name = value.text();
            else
                node.fields.Set(name, std::move(value));
        }
        for (const pugi::xml_node child : element.children()) {
            const std::string_view tag = child.name();
            if (child.type() != pugi::node_element)
                FailAt(child, "expected an object or a script, not text");
            if (tag == "Override" || tag == "Remove")
                ApplyToDescendant(child, node);
            else if (const auto make = ScriptRegistry::FindScript(tag))
                ApplyScript(child, make, node, scripts);
            else if (tag != "Parameters" || element != _document.document_element())
                node.children.push_back(ReadObject(child));
        }
    }

    void ApplyScript(pugi::xml_node element, ScriptRegistry::MakeScript make, TemplateNode& node,
                     Scripts scripts) const {
        const auto present = std::ranges::find(node.scripts, make, &TemplateNode::ScriptEntry::make);
        if (scripts == Scripts::Add || present == node.scripts.end())
            return node.scripts.push_back({make, Value(OriginOf(element), ReadFields(element))});
        for (auto& [name, value] : ReadFields(element))
            present->fields.Set(name, std::move(value));
    }

    void ApplyToDescendant(pugi::xml_node element, TemplateNode& node) const {
        NamedValues attributes = ReadAttributes(element);
        const bool removes = element.name() == std::string_view("Remove");
        if (removes && element.attribute("script")) {
            const auto make = ScriptRegistry::FindScript(Take(element, attributes, "script"));
            if (std::erase_if(node.scripts, [&](const auto& script) { return script.make == make; }) == 0)
                FailAt(element, "there is no such script to remove");
            return;
        }
        const std::string path = Take(element, attributes, "object");
        const auto [siblings, index] = FindNode(node, path);
        if (!siblings)
            FailAt(element, fmt::format("there is no object \"{}\"", path));
        if (removes)
            siblings->erase(siblings->begin() + static_cast<ptrdiff_t>(index));
        else
            Apply(element, std::move(attributes), (*siblings)[index], Scripts::Merge);
    }

    std::shared_ptr<const std::string> _file;
    const TemplateReader* _includer;
    Value _parameters;
    std::vector<ptrdiff_t> _lineEnds;
    pugi::xml_document _document;
};

} // namespace

std::optional<std::filesystem::path> TemplateNode::FindFile(std::string_view name) {
    if (auto file = Resources::Find("templates", name, ".xml"))
        return file;
    // Every include by a short name comes here, so the list is searched where it is kept, not copied.
    std::vector<std::string_view> matches;
    const std::string ending = fmt::format("/{}", name);
    for (const std::string& path : Resources::List("templates", ".xml"))
        if (path.ends_with(ending))
            matches.push_back(path);
    Require(matches.size() <= 1, "The template \"{}\" could be any of {}.", name, fmt::join(matches, ", "));
    return matches.empty() ? std::nullopt : Resources::Find("templates", matches.front(), ".xml");
}

TemplateNode TemplateNode::Read(const std::filesystem::path& file) {
    TemplateNode root = TemplateReader(file, nullptr).ReadRoot();
    root.name = file.stem();
    return root;
}
