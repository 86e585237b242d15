#pragma once

#include "platform/physics/Collider.h"

/// Keeps track of what touches each trigger. It looks once a frame, not once a step, so that what a trigger knows is
/// what the player saw.
class Triggers {
public:
    /// Reports the exits, then the entries, since the last call.
    void Update();

private:
    struct Touch {
        Handle<Collider> trigger, other;

        bool operator==(const Touch&) const = default;
    };

    using Report = void (ITriggerHandler::*)(Handle<Collider>);
    static void ReportMissing(const std::vector<Touch>& touches, const std::vector<Touch>& from, Report report);

    std::vector<Touch> _present, _previous;
};
