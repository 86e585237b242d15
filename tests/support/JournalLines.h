#pragma once

#include <string>
#include <vector>

/// The journal's entries of one service, oldest first, each as its op, a blank and its args: `vibrate {"ms":20}`.
std::vector<std::string> JournalLines(std::string_view service);
