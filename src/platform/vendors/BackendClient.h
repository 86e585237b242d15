#pragma once

#include "platform/core/Lifetime.h"

#include <functional>
#include <string_view>

enum class DependencyStatus { Available, Unavailable };

/// The name of the value.
constexpr std::string_view NameOf(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

/// The service on which analytics, crash reports, remote configuration, links and push stand.
class BackendClient {
public:
    /// Checks that the device has what the service needs.
    static void CheckDependencies(Lifetime owner, std::function<void(DependencyStatus)> onAnswer);

    /// Brings the service up, after a check that succeeded.
    static void CreateDefaultApp();
};
