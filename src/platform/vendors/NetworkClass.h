#pragma once

#include <string_view>

/// How the device says it reaches the internet.
enum class NetworkClass { NotReachable, CarrierData, LocalArea };

/// The name of the value.
constexpr std::string_view NameOf(NetworkClass value) {
    using enum NetworkClass;
    return value == LocalArea ? "LocalArea" : value == CarrierData ? "CarrierData" : "NotReachable";
}
