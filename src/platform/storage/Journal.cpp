/*
 * Turns each command into one line of JSON and appends it to the journal file, or to a string in
 * memory while no data folder is open. Both ways of appending build the same basic entry and share
 * one writer, which chooses the place anew at each call. Reading prefers the file and falls back
 * to the string.
 */
#include "platform/storage/Journal.h"

#include "platform/core/Global.h"
#include "platform/storage/DataFolder.h"

#include <nlohmann/json.hpp>

namespace {

using JournalJson = nlohmann::ordered_json;

constexpr std::string_view JournalName = "journal.jsonl";

struct JournalState {
    // Lines gathered here are not moved to the file when a folder is opened later.
    std::string inMemory;
};

JournalJson ToJournalJson(const Parameter::Value& value) {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::same_as<T, std::monostate>)
                return JournalJson();
            else
                return JournalJson(held);
        },
        value);
}

JournalJson JournalEntry(std::string_view service, std::string_view op, const Parameters& args) {
    JournalJson entry{{"service", service}, {"op", op}, {"args", JournalJson::object()}};
    // The arguments form an object, so a repeated name keeps its last value: a=1, a=2 becomes
    // {"a": 2}.
    for (const Parameter& argument : args)
        entry["args"][argument.name] = ToJournalJson(argument.value);
    return entry;
}

// An indent of -1 keeps the entry on one line, and JSON escapes line breaks within texts, so each
// newline ends an entry.
void WriteJournalEntry(const JournalJson& entry) {
    // Texts can come from links and servers, so they need not be valid UTF-8.
    const std::string line = entry.dump(-1, ' ', false, JournalJson::error_handler_t::replace);
    JournalState& state = Global<JournalState>();
    if (!DataFolder::PathOf(JournalName)) {
        // Memory keeps no predecessor: at the limit all earlier lines are dropped.
        if (state.inMemory.size() + line.size() >= Journal::MaxBytes)
            state.inMemory.clear();
        state.inMemory += line + '\n';
    } else {
        DataFolder::AppendLine(JournalName, line, Journal::MaxBytes);
    }
}

} // namespace

void Journal::Append(std::string_view service, std::string_view op, const Parameters& args) {
    WriteJournalEntry(JournalEntry(service, op, args));
}

void Journal::AppendEvent(std::string_view service, std::string_view op, const Parameters& args,
                          const Parameters& parameters) {
    JournalJson entry = JournalEntry(service, op, args);
    // Pairs in a list keep the order and any repeated names, which an object would not.
    JournalJson& pairs = entry["args"]["parameters"] = JournalJson::array();
    for (const Parameter& parameter : parameters)
        pairs.push_back(JournalJson::array({parameter.name, ToJournalJson(parameter.value)}));
    WriteJournalEntry(entry);
}

std::string Journal::Text() {
    return DataFolder::Read(JournalName).value_or(Global<JournalState>().inMemory);
}
