/*
 * Narrows the device's languages to those for which a text table can be loaded.
 */
#include "ui/text/LanguageUtil.h"

#include "platform/resources/TextAsset.h"
#include "platform/vendors/Device.h"

std::vector<std::string> LanguageUtil::GetAvailableLanguages() {
    return Device::Languages();
}

std::vector<std::string> LanguageUtil::GetImplementedLanguages() {
    std::vector<std::string> languages = GetAvailableLanguages();
    std::erase_if(languages, [](const std::string& name) { return !TextAsset::Load(name); });
    // Added after the filter, so it needs no table of its own and the list is never empty.
    languages.emplace_back("English");
    return languages;
}
