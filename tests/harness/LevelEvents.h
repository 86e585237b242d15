/*
 * Records tracking events as short text lines that a test can compare. Record installs a
 * LevelEvents as the only tracker of a new TrackingService and hands back the list it writes to.
 * Events from before that call are not in the list.
 */
#pragma once

#include "app/tracking/TrackingService.h"
#include "model/Contexts.h"

#include <fmt/format.h>

/// Takes the trackers' place in a running app, and notes the level, skin and coin events as short lines.
class LevelEvents final : public ITracker {
public:
    using Lines = std::vector<std::string>;

    /// From now on they go to the list that this gives.
    static std::shared_ptr<Lines> Record() {
        // The list is shared between the tracker and the caller, so it can still be read after the
        // service has destroyed the tracker.
        auto lines = std::make_shared<Lines>();
        TrackingService::Trackers trackers;
        trackers.push_back(std::make_unique<LevelEvents>(lines));
        TrackingService::MakeInstance(Contexts::sharedInstance(), std::move(trackers));
        TrackingService::Instance().SetGdprConsent(true);
        return lines;
    }

    explicit LevelEvents(std::shared_ptr<Lines> lines) : _lines(std::move(lines)) {}

    // A level played again is noted as "repeat 5" instead of "start 5". The number is the one
    // shown to the player, not the first argument.
    void TrackLevelStart(int, int shown, bool reused, Text) override { Note(reused ? "repeat" : "start", shown); }
    void TrackLevelComplete(int, int shown, bool, const LevelMetaData&) override { Note("complete", shown); }
    void TrackLevelFail(int, int shown, bool, const LevelMetaData&) override { Note("fail", shown); }
    void TrackLevelHint(int, int shown, bool) override { Note("hint", shown); }
    void TrackLevelSkip(int, int shown, bool, const LevelMetaData&) override { Note("skip", shown); }
    void TrackCompleteAllLevels(int, bool) override { _lines->push_back("all"); }
    void TrackSkinUnlocked(Text, Text id, int) override { Note("unlocked", id); }
    void TrackSkinSelected(Text, Text id, int) override { Note("selected", id); }
    // An amount of 10 that brings the balance to 50 reads "<trigger> 10 to 50 <details>". With
    // empty details the line still ends in a space, which an exact comparison must include.
    void TrackCurrencyReceived(Text trigger, int amount, int balance, Text details, Text) override {
        _lines->push_back(fmt::format("{} {} to {} {}", trigger, amount, balance, details));
    }

private:
    void Note(const char* event, const auto& subject) { _lines->push_back(fmt::format("{} {}", event, subject)); }

    std::shared_ptr<Lines> _lines;
};
