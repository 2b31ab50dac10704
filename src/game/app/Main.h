#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/app/Launch.h"
#include "platform/Handle.h"
#include "platform/Types.h"

namespace engine {
class Engine;
}

namespace game {

class AppShell;
class Splash;

/// The entry object. It shows the splash, offers the login choice on the devices, and counts the start-up
/// points; the splash goes at the last one.
class Main : public Running {
public:
    /// 100 for the atlases, and one each for: connect, login, first record, first background, atlases done,
    /// lobby, game screen.
    static constexpr int MAX_POINT = 107;

    /// `Config` has been detected.
    Main();
    ~Main() override;

    /// Counts one start-up point.
    void check();
    /// Shows the text of a language key as the splash's status; a key without a text shows a general message.
    void showError(std::string_view key);
    /// Puts the splash back after a logout.
    void restart();

    int point() const { return _point; }
    static bool isOnArmDevice();

private:
    void downloadProgressed(float ratio);
    void makeShellWhenReady();
    void makeShell();
    void startInPage();
    void logIn();
    void logInWithFacebook();
    void hideButtons();
    void showButtons();
    void watchForStall();

    platform::Milliseconds _startTime;
    int _point = 0;
    bool _downloaded = false;
    bool _stalled = false;  ///< The splash says so, until start-up moves on.
    bool _failed = false;   ///< The splash shows an error, which stays.
    std::unique_ptr<engine::Engine> _engine;
    std::shared_ptr<Splash> _splash;
    std::unique_ptr<AppShell> _shell;
    platform::Handle _backListener;
    platform::Handle _resized;
    platform::Handle _download;
    platform::Handle _nextFrame;
    platform::Handle _loginSource;  ///< The portal's page, or the Facebook sign-in.
    platform::Handle _stallTimer;
};

}  // namespace game
