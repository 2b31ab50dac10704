#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/human/PlayerRecord.h"
#include "game/integration/core/SocialProfileVO.h"
#include "platform/Handle.h"
#include "platform/Types.h"

namespace game {

class Main;

/// The session: it begins a login in the edition's way, stands the root up, and ends the login again.
class AppShell {
public:
    /// The portal's values for its automatic login.
    struct VantAutoParams {
        std::string uid;
        std::string username;
        std::string profileImage;
        std::string sign;
    };

    /// Both screens exist. Until then the server's messages are held back.
    static inline bool created = false;
    /// The splash has gone.
    static inline bool started = false;
    /// The Facebook token, from the device's sign-in or from the page.
    static inline std::optional<std::string> accessToken;
    /// The player's own profile on VK and OK.
    static inline SocialProfileVO myProfile;
    static inline VantAutoParams vantAutoParams;
    static inline std::string vantUsername;
    static inline std::string vantPassword;

    /// The entry object, for `check` and `showError`.
    static Main& main();
    /// Ends the login: back to the login buttons on a device, a reload in a page.
    static void logout();
    /// Hands the server's record of the player to the root; one that comes ahead of the login's answer is kept.
    static void onPlayerRecord(const PlayerRecord& record);
    /// Both screens are built: the held messages are applied.
    static void onScreensCreated();

    /// Starts the event log and reads the options.
    explicit AppShell(Main& main);
    AppShell(const AppShell&) = delete;
    AppShell& operator=(const AppShell&) = delete;
    ~AppShell();

    /// Begins a login.
    void initialize();
    void setFacebookMobile(std::string token) { accessToken = std::move(token); }
    void setVant(std::string username, std::string password);
    void setVantAuto(VantAutoParams values) { vantAutoParams = std::move(values); }
    /// The last start-up point has been counted.
    void onStarted(platform::Milliseconds startTime);

private:
    void askForProfile();
    void onGetProfiles(const std::vector<SocialProfileVO>& profiles);
    void connect();
    void start();
    void createRoot();
    void forgetLogin();

    Main& _main;
    bool _loggedIn = false;
    std::optional<PlayerRecord> _earlyRecord;
    platform::Handle _resizeListener;
    platform::Handle _activityListener;
    platform::Handle _invitationTimer;
    platform::Handle _profileRequest;
};

}  // namespace game
