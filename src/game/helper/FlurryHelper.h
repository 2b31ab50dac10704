#pragma once

namespace game {

/// The second mobile analytics service.
struct FlurryHelper {
    /// Starts a session on a device that has the service; elsewhere, and on any failure, nothing happens.
    static void startSession();
};

}  // namespace game
