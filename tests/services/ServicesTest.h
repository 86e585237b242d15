#pragma once

#include "harness/UiTest.h"
#include "platform/storage/Journal.h"
#include "platform/storage/Settings.h"
#include "support/JournalLines.h"
#include "support/LoopbackServer.h"

#include <fstream>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Runs the app with its outside services in view: their journal, their files and a server of the test's own.
class ServicesTest : public UiTest {
protected:
    /// For the next start.
    void Configure(std::string_view assetAndProperty, const DriverAnswer& value) {
        options.overrides.push_back(fmt::format("{}={}", assetAndProperty, value.dump()));
    }

    void WriteDataFile(std::string_view name, std::string_view content) {
        std::filesystem::create_directories(options.data);
        std::ofstream(options.data / name) << content;
    }

    /// How many log lines contain `part`. Each analytics event that is let through makes one.
    ptrdiff_t Logged(std::string_view part) const {
        return std::ranges::count_if(logLines,
                                     [part](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    /// How many analytics events the journal holds, of all services.
    static ptrdiff_t JournalledEvents() {
        ptrdiff_t count = 0;
        for (const char* service : {"analytics", "attribution", "social", "engineAnalytics"})
            for (const std::string& line : JournalLines(service))
                count +=
                    line.starts_with("logEvent") || line.starts_with("trackEvent") || line.starts_with("activateApp");
        return count;
    }
};
