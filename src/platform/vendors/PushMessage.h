#pragma once

#include <map>
#include <string>

/// A message pushed to the game.
struct PushMessage {
    std::map<std::string, std::string> Data;
};
