#pragma once

#include <string_view>

class RemoteDictionary;

/// A configuration with settings that remote values override.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    /// Applies the Config context's `RemoteConfig`, which must be there.
    void Update();

    /// Reads each remote setting from `values`, in place and without an event. One whose key is missing or of another
    /// type keeps its value and gets a line in the error log.
    virtual void Apply(const RemoteDictionary& values) = 0;

protected:
    /// Writes that line.
    static void ReportUnread(std::string_view field);
};
