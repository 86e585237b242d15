#pragma once

#include <string>
#include <vector>

namespace LanguageUtil {

/// The names of all system languages.
std::vector<std::string> GetAvailableLanguages();

/// Those that have a table, and then "English", which shows the base texts.
std::vector<std::string> GetImplementedLanguages();

} // namespace LanguageUtil
