// The outside services and the phone's plug-ins. Each client's header is all that the game knows of it; its source file
// is a local implementation that works offline, and is what a port replaces.
//
// Queries return at once. A request with a callback is answered exactly once, on a later frame, unless its owner has
// ended. Each command goes to the `Journal`, never with a key or secret. `ServiceBehaviour` sets how they behave.
#pragma once

#include <string>

struct VendorOptions {
    /// A two-letter code; the system's locale when empty.
    std::string country;
    /// A name such as "English"; the system's locale when empty.
    std::string language;
    /// Whether due notifications reach the desktop, besides the journal.
    bool desktop = false;
};

/// What the host calls to keep all the clients going.
class Vendors {
public:
    /// Call it once the data folder is open.
    static void Start(const VendorOptions& options);

    /// Delivers the answers and events that are due. Call it at the start of each frame.
    static void Update();

    /// Delivers due notifications while no frames run.
    static void UpdatePaused();
};
