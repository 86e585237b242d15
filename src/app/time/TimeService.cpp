/*
 * Formats a span by its largest non-zero unit and the next one down, so 90 seconds gives "1m 30s".
 */
#include "app/time/TimeService.h"

std::string TimeService::GetReadableTimeSpan(DateTime startDate, DateTime endDate) const {
    // An end before the start counts as zero.
    const TimeSpan span = std::max(endDate - startDate, TimeSpan());
    if (span.Days() > 0)
        return fmt::format("{}{} {}{}", span.Days(), D, span.Hours(), H);
    if (span.Hours() > 0)
        return fmt::format("{}{} {}{}", span.Hours(), H, span.Minutes(), M);
    if (span.Minutes() > 0)
        return fmt::format("{}{} {}{}", span.Minutes(), M, span.Seconds(), S);
    return fmt::format("{}{}", span.Seconds(), S);
}
