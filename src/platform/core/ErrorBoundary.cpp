/*
 * Counts, logs and then announces each reported exception, using state shared by the whole
 * process.
 */
#include "platform/core/ErrorBoundary.h"

#include "platform/core/Console.h"
#include "platform/core/Global.h"

namespace {

struct ReportedErrors {
    int count = 0;
    Signal<const std::string&> signal;
};

} // namespace

void ErrorBoundary::Report(const std::exception& error) {
    ++Global<ReportedErrors>().count;
    Console::LogError("Uncaught: {}", error.what());
    // Comes last, so that a listener reading count() finds this error already included.
    reported().Invoke(error.what());
}

int ErrorBoundary::count() {
    return Global<ReportedErrors>().count;
}

Signal<const std::string&>& ErrorBoundary::reported() {
    return Global<ReportedErrors>().signal;
}
