/*
 * Answers questions about the machine from three sources. Country and language are read once from
 * the locale variables, in the constructor, and stay until OverrideLocale replaces them. The ids
 * come from KeptId under a name of their own, and system and memory are asked of the operating
 * system on each call. The network class is not measured but taken from ServiceBehaviour.
 */
#include "platform/vendors/Device.h"

#include "platform/core/Numbers.h"
#include "platform/vendors/KeptId.h"
#include "platform/vendors/LaterAnswers.h"
#include "platform/vendors/ServiceBehaviour.h"

#include <fmt/format.h>
#include <re2/re2.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

namespace {

struct SystemLanguage {
    std::string_view name;
    /// Its locales, parted by "|".
    std::string_view codes;

    // Bars around both sides let only whole codes match: "nb" is sought as "|nb|" in "|no|nb|nn|"
    // and found, while "n" is not.
    bool Has(const std::string& code) const { return fmt::format("|{}|", codes).find('|' + code + '|') != code.npos; }
};

// The order of the rows is the order that Languages returns. The empty codes of "Unknown" match no
// locale, so it is reached only as the fallback.
constexpr SystemLanguage SystemLanguages[] = {{"Afrikaans", "af"},
                                              {"Arabic", "ar"},
                                              {"Basque", "eu"},
                                              {"Belarusian", "be"},
                                              {"Bulgarian", "bg"},
                                              {"Catalan", "ca"},
                                              {"Chinese", "zh"},
                                              {"Czech", "cs"},
                                              {"Danish", "da"},
                                              {"Dutch", "nl"},
                                              {"English", "en"},
                                              {"Estonian", "et"},
                                              {"Faroese", "fo"},
                                              {"Finnish", "fi"},
                                              {"French", "fr"},
                                              {"German", "de"},
                                              {"Greek", "el"},
                                              {"Hebrew", "he"},
                                              {"Hungarian", "hu"},
                                              {"Icelandic", "is"},
                                              {"Indonesian", "id"},
                                              {"Italian", "it"},
                                              {"Japanese", "ja"},
                                              {"Korean", "ko"},
                                              {"Latvian", "lv"},
                                              {"Lithuanian", "lt"},
                                              {"Norwegian", "no|nb|nn"},
                                              {"Polish", "pl"},
                                              {"Portuguese", "pt"},
                                              {"Romanian", "ro"},
                                              {"Russian", "ru"},
                                              {"SerboCroatian", "sr|hr|bs"},
                                              {"Slovak", "sk"},
                                              {"Slovenian", "sl"},
                                              {"Spanish", "es"},
                                              {"Swedish", "sv"},
                                              {"Thai", "th"},
                                              {"Turkish", "tr"},
                                              {"Ukrainian", "uk"},
                                              {"Vietnamese", "vi"},
                                              {"ChineseSimplified", "zh_CN|zh_SG"},
                                              {"ChineseTraditional", "zh_TW|zh_HK"},
                                              {"Unknown", ""}};

std::string SystemLocale() {
    // The first variable that is set and not empty wins, in the order of precedence that POSIX
    // gives them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "";
}

std::string_view LanguageOfLocale(const std::string& language, const std::string& country) {
    // The full code is tried on the whole table before the bare language. So "zh_TW" gives
    // "ChineseTraditional" although "Chinese" stands earlier, and "de_AT", which has no row, falls
    // back to "de" and gives "German". Without a country the first code is "en_", which matches
    // nothing.
    for (const std::string& code : {language + '_' + country, language})
        for (const SystemLanguage& known : SystemLanguages)
            if (known.Has(code))
                return known.name;
    return "Unknown";
}

} // namespace

Device::Device() {
    // A locale reads like "de_AT.UTF-8". The plain "C" locale names neither, and speaks English.
    std::string language = "en";
    // Without a match both outputs keep their values, "en" and an empty country. "de_AT.UTF-8"
    // gives "de" and "AT", and a bare "de" leaves the country empty. A language without a row,
    // such as "fil_PH", becomes "Unknown" but keeps its country.
    RE2::FullMatch(SystemLocale(), "([a-z]{2,3})(?:_([A-Z]{2}))?(?:[.@].*)?", &language, &_country);
    _language = LanguageOfLocale(language, _country);
}

void Device::OverrideLocale(std::string_view country, std::string_view language) {
    if (!country.empty())
        _country = country;
    // The privacy rules compare with capitals, and must not be missed over "de".
    for (char& letter : _country)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // Taken as given, without a look at the table, so callers should pass a name such as "German"
    // and not a code.
    if (!language.empty())
        _language = language;
}

std::vector<std::string> Device::Languages() {
    std::vector<std::string> names;
    for (const SystemLanguage& known : SystemLanguages)
        names.emplace_back(known.name);
    return names;
}

std::string Device::uniqueId() const {
    return KeptId("device");
}

// The id is fetched during the call; only the answer waits.
void Device::RequestAdvertisingId(Lifetime owner, std::function<void(const std::string&)> onAnswer) const {
    LaterAnswers::Add(owner, std::bind_front(std::move(onAnswer), KeptId("advertising")));
}

std::string Device::operatingSystem() const {
    // Zeroed, so that the names are empty strings if uname fails.
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

int32_t Device::memoryMegabytes() const {
    // Widening first keeps the product from overflowing where long has 32 bits. The shift comes
    // after the multiplication and turns bytes into megabytes: 4194304 pages of 4096 bytes give
    // 16384.
    return Saturate(int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) >> 20);
}

NetworkClass Device::networkClass() const {
    return ServiceBehaviour::Instance().networkClass;
}
