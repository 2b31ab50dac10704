#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "game/app/Config.h"
#include "game/human/MyPlayer.h"
#include "game/human/OpponentPlayer.h"
#include "game/human/Rows.h"

namespace game {

class GameScreen;
class Header;
class Line;
class Loading;
class PopupManager;
class View;
class ZoneScreen;

/// The table joined last. It outlasts the game and the login.
struct GameDetails {
    int money = 0;  ///< The stake.
    int time = 0;   ///< The turn time in seconds.
    int board = -1;
    int background = -1;
    std::string type;  ///< The variant.
    int tournamentID = -1;
};

/// The root of the scene and the hub that every part reaches: screens, layers, dialogs and players. It is made
/// at the first login and kept. Its coordinates are design units from the viewport's top-left corner.
class Game : public engine::Node {
public:
    enum ScreenId { NO_SCREEN, ZONE_SCREEN, GAME_SCREEN };

    // The board's tables, in its own coordinates. Their values stand in piece/BoardGeometry.cpp.

    /// Each slot's axis: from the centre of its first checker in the direction in which its stack grows.
    static const std::array<Line, Config::MAX_SLOTS> lines;
    /// The corners of the two own dice, then of the opponent's.
    static const std::array<engine::Point, 4> dices;

    /// Throws `std::logic_error` before the first login.
    static Game& getInstance();
    static bool exists();

    Game();
    ~Game() override;

    // Screens and logins

    ScreenId currentScreenID() const { return _currentScreenID; }
    /// Also closes the tracked dialogs and takes the busy overlay off.
    void switchScreen(ScreenId id);
    /// Asks back the pictures of a screen that the player is about to see, ahead of the switch to it.
    void foresee(ScreenId id);
    /// The game screen while it is the current one, else null.
    GameScreen* getGameScreen() const;
    /// Makes the header bar over the lobby layout's part; the lobby calls it while it is being built.
    void setHeader(View& part);
    /// Null until the lobby has been built.
    Header* header() const { return _header; }
    /// Drops what belongs to the login.
    void destroy();
    /// Begins a later login.
    void reAdd();

    // The players

    /// Null from each login until its first record.
    MyPlayer* me() const { return _me.get(); }
    /// Null until the first opponent.
    OpponentPlayer* opponentPlayer() const { return _opponentPlayer.get(); }
    /// The first record of a login makes `me` and has the screens built; later ones update it.
    void updatePlayer(const PlayerRecord& record);
    /// Dropped unless the game screen is current.
    void setOpponent(const PlayerRecord& record);
    void updateSettings();
    void updateBackground(int itemId);
    /// The table's own background covers the stage, until the next switch: the lobby's is not drawn under it.
    void coverBackground();
    void updateAvatar(int itemId);
    void updateTournament(bool inTournament);
    void addMyFriend(int pid);
    /// Also true for the player's own id.
    bool isMyFriend(int pid) const;

    // Layers. The touch flags don't count: one `removeLoading` undoes any number of `setLoading`.

    PopupManager& popupManager() const { return *_popupManager; }
    engine::Node& popupLayer() const { return _popupLayer; }
    /// On top of the popup layer, or at `index`.
    void addPopup(engine::Node& dialog, int index = -1);
    void removePopup(engine::Node& dialog);
    /// Shows the busy overlay and makes the whole root untouchable.
    void setLoading();
    void removeLoading();
    /// Makes the screen layer untouchable.
    void lockLayer();
    void unlockLayer();
    /// Shows an advert, and makes the screen and popup layers untouchable.
    void addAd(std::shared_ptr<engine::Node> overlay);
    /// Takes the advert off, if there is one.
    void removeAd();

    // The table and the lobby. News for a screen that can't take it is dropped.

    const GameDetails& details() const { return _details; }
    void setGameDetails(GameDetails details) { _details = std::move(details); }
    void startGame();
    void sendGift(int giftId, int seat);
    void roomJoined();
    void backToTop();
    /// `tables` take the list's positions from `first` on.
    void updateRooms(const std::vector<TableRow>& tables, int first, int total);
    void updateOnlineUser(const std::string& zoneName, int count);
    void setFriends(const std::vector<FriendRow>& rows);
    void updateFeeds(const std::vector<FeedRow>& rows);

private:
    void prepareScreen(ScreenId id);
    void beginSession(const PlayerRecord& record);
    void requestFriends();
    void createScreens();
    void createLobby();
    void createGameScreen();
    void setBackground(std::shared_ptr<engine::Image> picture);

    engine::Node& _subLayer;
    engine::Node& _popupLayer;
    engine::Node& _loadingLayer;
    engine::Node& _adLayer;
    Header* _header = nullptr;
    std::unique_ptr<PopupManager> _popupManager;
    std::shared_ptr<Loading> _loading;

    ScreenId _currentScreenID = NO_SCREEN;
    engine::Node* _currentScreen = nullptr;
    std::shared_ptr<ZoneScreen> _zoneScreen;
    std::shared_ptr<GameScreen> _gameScreen;
    platform::Handle _nextStepTimer;
    /// The login's wait for the atlases, which ends with it.
    platform::Handle _atlasWait;

    std::unique_ptr<MyPlayer> _me;
    std::unique_ptr<OpponentPlayer> _opponentPlayer;
    std::set<int> _myFriends;
    /// The network's list of the login's friends, which must not reach the next login.
    platform::Handle _friendsRequest;
    GameDetails _details;

    engine::Image* _backgroundImage = nullptr;
    bool _backgroundCounted = false;
    bool _backgroundCovered = false;
    int _backID = -1;
    platform::Handle _backgroundLoad;
};

/// Short for `Game::getInstance()`.
inline Game& root() {
    return Game::getInstance();
}

/// The signed-in player, for code that runs only while there is one. Throws `std::logic_error` otherwise.
MyPlayer& me();

}  // namespace game
