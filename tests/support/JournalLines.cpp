/*
 * Parses the journal line by line and keeps the entries of one service. Args keep their written
 * order, as ordered_json does not sort keys, and a malformed line throws.
 */
#include "support/JournalLines.h"

#include "platform/storage/Journal.h"

#include <nlohmann/json.hpp>

#include <sstream>

std::vector<std::string> JournalLines(std::string_view service) {
    std::vector<std::string> lines;
    std::istringstream journal(Journal::Text());
    for (std::string line; std::getline(journal, line);)
        if (const auto entry = nlohmann::ordered_json::parse(line); entry.at("service").get<std::string>() == service)
            lines.push_back(entry.at("op").get<std::string>() + " " + entry.at("args").dump());
    return lines;
}
