/*
 * Builds the parameter groups and texts that trackers share. The groups are plain lists, so a
 * tracker can join several into one event. Statistics and Skin pass theirs through AsTexts, while
 * Level and Earnings keep their numbers and truth values as they are.
 */
#include "services/trackers/TrackerValues.h"

#include "model/Contexts.h"
#include "model/config/IThemeConfig.h"

#include <fmt/ranges.h>

std::string_view NameOf(TrackingAuthorizationStatus status) {
    using enum TrackingAuthorizationStatus;
    switch (status) {
    case NotRequired:
        return "NotRequired";
    case NotDetermined:
        return "NotDetermined";
    case Restricted:
        return "Restricted";
    case Denied:
        return "Denied";
    case Authorized:
        return "Authorized";
    }
    // Only a value outside the enumerators gets here.
    return "";
}

namespace TrackerValues {

// The parts 2, 3 and 1 give "2_3_1"; no parts give an empty text.
std::string Id(std::initializer_list<int> parts) {
    return fmt::format("{}", fmt::join(parts, "_"));
}

// Keeps the order and does not look for repeated names, so the groups must not share any.
Parameters Join(std::initializer_list<Parameters> groups) {
    Parameters all;
    for (const Parameters& group : groups)
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

// Works on its own copy. Fractions, texts and missing values pass through unchanged. Each new text
// is made before it replaces the value that the pointer looks into.
Parameters AsTexts(Parameters parameters) {
    for (Parameter& parameter : parameters) {
        if (const bool* truth = std::get_if<bool>(&parameter.value))
            parameter.value = BoolText(*truth);
        else if (const int64_t* number = std::get_if<int64_t>(&parameter.value))
            parameter.value = std::to_string(*number);
    }
    return parameters;
}

Parameters Level(int level, int shownLevel, bool reused) {
    return {{"level", level}, {"shown_level", shownLevel}, {"reused", reused}};
}

// The duration comes as text, so the caller decides on its form.
Parameters Statistics(const LevelMetaData& data, const std::string& duration) {
    return AsTexts({{"duration", duration},
                    {"fails", data.Fails},
                    {"retries", data.Retries},
                    {"skipped", data.Skipped},
                    {"hint", data.Hint}});
}

Parameters Skin(const std::string& skinType, const std::string& skinId, int level) {
    return AsTexts({{"id", skinType + "_" + skinId}, {"skinType", skinType}, {"skinId", skinId}, {"level", level}});
}

Parameters Earnings(double revenue, const std::string& country, const std::string& network,
                    const std::string& adUnitId) {
    return {{"revenue", revenue}, {"country", country}, {"network", network}, {"adUnitId", adUnitId}};
}

std::string ThemeId() {
    return Contexts::sharedInstance().config.theme().Id();
}

std::string PreAttUser() {
    return BoolText(Contexts::sharedInstance().app.preAttUser().Value);
}

} // namespace TrackerValues
