#pragma once

namespace game {

/// Push registration and the daily reminder.
struct NotificationHelper {
    /// On iOS and Android, registers for push and moves the one pending reminder to a day from now. Elsewhere, and
    /// on any failure, nothing happens.
    static void setUp();
};

}  // namespace game
