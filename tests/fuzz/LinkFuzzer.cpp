// Links come from anyone who can send the player one.

#include "Fuzzing.h"
#include "app/web/HttpUtility.h"
#include "platform/core/Numbers.h"
#include "platform/web/PercentEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view link = AsText(data, size);
    const HttpUtility::Query query = HttpUtility::ParseQueryString(HttpUtility::Uri{link});
    for (const auto& [key, value] : query) {
        // What the handlers do with a value: a level link reads a number from it.
        (void)ParseNumber<int32_t>(value);
        Expect(PercentDecode(PercentEncode(value)) == value, "a decoded value survives being encoded again");
    }
    (void)HttpUtility::ToString(query);
    Expect(PercentDecode(PercentEncode(link)) == link, "any text survives being encoded and decoded");
    return 0;
}
