#pragma once

/// What the reachability checks found; `None` before the first.
enum class Reachability { None, Online, Offline };
