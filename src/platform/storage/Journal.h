#pragma once

#include "platform/storage/Parameter.h"

/// The record of what the game has asked of the world outside: one line of `{"service", "op", "args"}` a command, in
/// the data folder's size-capped `journal.jsonl`. Never give it a key or a secret.
class Journal {
public:
    /// When the file reaches this size it becomes `journal.jsonl.old`, and a new one begins.
    static constexpr size_t MaxBytes = 4 << 20;

    static void Append(std::string_view service, std::string_view op, const Parameters& args = {});

    /// As `Append`, with one more argument, "parameters": a list of `[name, value]` pairs.
    static void AppendEvent(std::string_view service, std::string_view op, const Parameters& args,
                            const Parameters& parameters);

    /// The whole journal, from the file or, with no data folder, from memory.
    static std::string Text();
};
