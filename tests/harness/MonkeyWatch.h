// What a monkey run must keep to, checked after each of its moves, and what it saw on the way.
#pragma once

#include "driver/library/Driver.h"
#include "harness/Census.h"

#include <map>
#include <set>
#include <string>

class MonkeyWatch {
public:
    /// Notes the screens and popups that are open.
    void See(const DriverAnswer& screen);
    /// After every move: the `stats` and `screen` answers and the balances. Gives what is wrong, or nothing.
    std::string Check(const DriverAnswer& stats, const DriverAnswer& screen, int64_t coins, int64_t keys);

    /// At a comparable moment: the game settled on a plain level, known by its type and picture and how many stacks
    /// are left. Gives what has grown since the first time at that moment, or nothing.
    std::string Compare(const std::string& level, int stacks, const DriverAnswer& stats);

    const std::set<std::string>& screens() const { return _screens; }
    int comparisons() const { return _comparisons; }

private:
    struct Counts {
        Census entities;
        Census objects;
        int64_t tweens = 0;
    };

    std::set<std::string> _screens;
    std::map<std::pair<std::string, int>, Counts> _first;
    int _comparisons = 0;
};
