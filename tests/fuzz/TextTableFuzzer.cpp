// Text tables are assets, which a player can edit.

#include "Fuzzing.h"
#include "platform/core/Error.h"
#include "ui/text/TextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const TextTable table(AsText(data, size));
        for (const std::string& key : table.keys())
            Expect(table.Find(key).has_value(), "every key that the table lists has a text");
    } catch (const Error&) {
        // A line without "=" is refused, with its text.
    }
    return 0;
}
