#include "platform/render/InkRuns.h"

namespace {
/// Whether a run of `run`'s kind, so far, can take an item of `ink`; a run of plain quads alone takes any kind.
bool Takes(InkRuns::Ink run, InkRuns::Ink ink) {
    return ink == InkRuns::Ink::Plain || run == InkRuns::Ink::Plain || run == ink;
}
} // namespace

void InkRuns::Sort(std::span<const Ink> inks, std::span<const Rect> bounds) {
    _runs.clear();
    _runOf.resize(inks.size());
    for (uint32_t item = 0; item < inks.size(); ++item) {
        // It goes after every earlier item that it may meet, into the first run from there on that takes its kind.
        uint32_t earliest = 0;
        for (uint32_t before = 0; before < item; ++before)
            if (_runOf[before] > earliest && !bounds[item].Intersection(bounds[before]).empty())
                earliest = _runOf[before];
        uint32_t run = earliest;
        while (run < _runs.size() && !Takes(_runs[run].ink, inks[item]))
            ++run;
        if (run == _runs.size())
            _runs.emplace_back();
        if (inks[item] != Ink::Plain)
            _runs[run].ink = inks[item];
        _runOf[item] = run;
        ++_runs[run].count;
    }

    uint32_t first = 0;
    for (Run& run : _runs) {
        run.first = first;
        first += run.count;
        run.count = 0;
    }
    _order.resize(inks.size());
    _inPlace = true;
    for (uint32_t item = 0; item < inks.size(); ++item) {
        Run& run = _runs[_runOf[item]];
        const uint32_t at = run.first + run.count++;
        _order[at] = item;
        _inPlace &= at == item;
    }
}
