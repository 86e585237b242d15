// What a monkey run must keep to, checked after each of its moves, and what it saw on the way.
#pragma once

#include "driver/library/Driver.h"
#include "harness/Census.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class MonkeyWatch {
public:
    /// What a restart must keep: the levels of the campaign and the island, the towers and challenges played out, the
    /// islands and ingredients unlocked, and the balances, as the store holds them.
    struct Progress {
        std::map<std::string, int64_t> numbers;
        std::set<std::string> ingredients;
    };

    /// Notes the screens and popups that are open, and a full-screen ad.
    void See(const DriverAnswer& screen);
    /// Notes what shows above the screens: the ads' overlay, the debug panel.
    void SeeOverlay(std::string overlay) { _screens.insert(std::move(overlay)); }
    /// After every move: the `stats` and `screen` answers and the balances. Gives what is wrong, or nothing.
    std::string Check(const DriverAnswer& stats, const DriverAnswer& screen, int64_t coins, int64_t keys);

    /// At a comparable moment: the game settled on a plain level of a `kind`, known by `level` within its kind, and
    /// by how many stacks are left or how high its tower is. Gives what has grown since the first time at that moment,
    /// or nothing.
    std::string Compare(const std::string& kind, const std::string& level, int size, const DriverAnswer& stats);

    /// The keys of progress that the game has read or written since the store was loaded.
    static std::vector<std::string> ProgressKeys();
    /// The progress under `keys` in the store as it is loaded now.
    static Progress Saved(const std::vector<std::string>& keys);
    /// What `now` has lost of `before`, or nothing. With `levelNumbers` false the campaign's level numbers are left
    /// out: a link to an earlier level lowers them, and it may still be on its way.
    static std::string Lost(std::string_view when, const Progress& before, const Progress& now, bool levelNumbers);

    const std::set<std::string>& screens() const { return _screens; }
    /// The moments seen for the first time, which only set what later ones are compared with.
    int firstVisits() const { return static_cast<int>(_first.size()); }
    /// The comparisons with an earlier moment, in all and of a kind of level.
    int comparisons() const { return _comparisons; }
    int comparisonsOf(const std::string& kind) const {
        const auto found = _comparisonsByKind.find(kind);
        return found == _comparisonsByKind.end() ? 0 : found->second;
    }

private:
    struct Counts {
        Census entities;
        Census objects;
        int64_t tweens = 0;
    };

    std::set<std::string> _screens;
    std::map<std::pair<std::string, int>, Counts> _first;
    int _comparisons = 0;
    std::map<std::string, int> _comparisonsByKind;
};
