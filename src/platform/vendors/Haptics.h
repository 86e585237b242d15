#pragma once

#include "platform/storage/Journal.h"

/// The device's vibrator. A desktop has none, so pulses only reach the journal.
class Haptics {
public:
    static void Init() { Journal::Append("haptics", "init"); }
    static void Vibrate(int64_t milliseconds) {
        Journal::Append("haptics", "vibrate", {{"milliseconds", milliseconds}});
    }
};
