#include "platform/scene/ScriptRegistry.h"

#include "platform/core/Error.h"
#include "platform/scene/ScriptFields.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

namespace {

/// Not a `Global`: it is part of the program, and must outlast a reset.
template <class Make>
std::map<std::string, Make, std::less<>>& Makers() {
    static std::map<std::string, Make, std::less<>> makers;
    return makers;
}

template <class Make>
bool AddMaker(std::string tag, Make make) {
    Require(Makers<Make>().emplace(tag, make).second, "Two classes are registered as \"{}\".", tag);
    return true;
}

template <class Make>
Make FindMaker(std::string_view tag) {
    const auto found = Makers<Make>().find(tag);
    return found == Makers<Make>().end() ? nullptr : found->second;
}

std::string DottedName(std::string name) {
    for (size_t at; (at = name.find("::")) != name.npos;)
        name.replace(at, 2, ".");
    return name;
}

} // namespace

REGISTER_PLACEMENT(Object, Transform);

bool detail::RegisterScript(std::string_view name, ScriptRegistry::MakeScript make) {
    return AddMaker(DottedName(std::string(name)), make);
}

bool detail::RegisterPlacement(std::string_view tag, ScriptRegistry::MakePlacement make) {
    return AddMaker(std::string(tag), make);
}

ScriptRegistry::MakeScript ScriptRegistry::FindScript(std::string_view tag) {
    return FindMaker<MakeScript>(tag);
}

ScriptRegistry::MakePlacement ScriptRegistry::FindPlacement(std::string_view tag) {
    return FindMaker<MakePlacement>(tag);
}

std::string ScriptRegistry::NameOf(std::type_index type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return DottedName(name ? name.get() : type.name());
}
