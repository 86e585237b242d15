#pragma once

#include "platform/core/Global.h"
#include "platform/core/Lifetime.h"
#include "platform/vendors/NetworkClass.h"

#include <functional>
#include <string>
#include <vector>

/// What the machine says about itself and its player.
class Device {
public:
    /// Reads the country and the language from the system's locale.
    Device();
    static Device& Instance() { return Global<Device>(); }

    /// Replaces those of the two that are not empty.
    void OverrideLocale(std::string_view country, std::string_view language);

    /// Two capital letters; empty when the locale names no country.
    const std::string& country() const { return _country; }
    /// One of `Languages`, unless overridden.
    const std::string& language() const { return _language; }
    /// The names of all system languages, in their fixed order, ending with "Unknown".
    static std::vector<std::string> Languages();

    /// Random, and kept for the life of the install.
    std::string uniqueId() const;
    /// Answers with the advertising identifier, which is random and kept too.
    void RequestAdvertisingId(Lifetime owner, std::function<void(const std::string&)> onAnswer) const;

    /// One of "Unknown", "Handheld", "Console" and "Desktop".
    std::string kind() const { return "Desktop"; }
    /// The system's name and version.
    std::string operatingSystem() const;
    int32_t memoryMegabytes() const;
    NetworkClass networkClass() const;

private:
    std::string _country;
    std::string _language;
};
