// The values and groups of parameters that several trackers send alike.
#pragma once

#include "app/logging/ValueText.h"
#include "app/tracking/ITracker.h"
#include "platform/storage/Parameter.h"

/// The name of the value.
std::string_view NameOf(TrackingAuthorizationStatus status);

namespace TrackerValues {

/// The kinds of idle structure, by the numbers that they are reported as.
enum class StructureType { Building, Decoration, IslandUpgrade };

/// The values, joined by "_".
std::string Id(std::initializer_list<int> parts);

/// The groups, one after the other.
Parameters Join(std::initializer_list<Parameters> groups);
/// With each whole number and truth value spelt out.
Parameters AsTexts(Parameters parameters);

/// "level", "shown_level" and "reused".
Parameters Level(int level, int shownLevel, bool reused);
/// As texts: `duration`, and "fails", "retries", "skipped" and "hint".
Parameters Statistics(const LevelMetaData& data, const std::string& duration);
/// As texts: "id", "skinType", "skinId" and "level".
Parameters Skin(const std::string& skinType, const std::string& skinId, int level);
/// "revenue", "country", "network" and "adUnitId".
Parameters Earnings(double revenue, const std::string& country, const std::string& network,
                    const std::string& adUnitId);

/// The present theme's id.
std::string ThemeId();
/// Whether the player's install is older than the system's tracking question, spelt out.
std::string PreAttUser();

} // namespace TrackerValues
