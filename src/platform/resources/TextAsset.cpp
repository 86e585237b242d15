/*
 * Loads a text file whole as a resource, or gives null without one.
 */
#include "platform/resources/TextAsset.h"

Resource<TextAsset> TextAsset::Load(std::string_view name) {
    const auto file = Resources::Find("text", name, ".txt");
    return file ? std::make_shared<TextAsset>(TextAsset{std::string(name), Resources::ReadFile(*file)}) : nullptr;
}
