// Remote values come from a server, and each is read into a setting of whatever type the configuration gives it.

#include "Fuzzing.h"
#include "model/config/RemoteDictionary.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto values = RemoteDictionary::Parse(AsText(data, size));
    if (!values)
        return 0;
    // The keys of the seeds, and the empty one, which any input can name.
    for (const std::string_view key : {"", "App.AdFreeSeconds", "App.InterstitialPause", "App.ShowRating", "App.Url"}) {
        int32_t integer = 0;
        float real = 0;
        bool flag = false;
        std::string text;
        values->Read(key, integer);
        if (values->Read(key, real))
            Expect(std::isfinite(real), "a number setting is finite");
        values->Read(key, flag);
        values->Read(key, text);
    }
    return 0;
}
