#pragma once

#include <string>
#include <vector>

#include "game/human/Rows.h"
#include "game/screen/Zone.h"
#include "game/ui/View.h"

namespace game {

class FriendsPanel;
class TableList;
class WhatsUpPanel;

/// The lobby: the top menu of zones, and the table list of the zone joined. Built once a process.
class ZoneScreen : public View {
public:
    enum Mode { ZONE = 1, GAME = 2 };

    /// Lends its part "Header" to `Game::setHeader`.
    ZoneScreen();

    /// Writes the greeting.
    void setMessage();
    /// The lobby has become the current screen.
    void reset();
    void swithTo(Mode mode);
    void backToTop();
    /// Empties the screen for the next login.
    void destroy();

    /// One page of the table list, from position `first` on.
    void updateGames(const std::vector<TableRow>& list, int first, int totalGameCount);
    void updateOnlineUser(const std::string& zoneName, int count);
    void updateTournament(bool inTournament);
    void setFriends(const std::vector<FriendRow>& friends);
    void updateFeeds(const std::vector<FeedRow>& feeds);
    void clearFriends();

private:
    void buildSharedControls();
    void buildTopMenu();
    void buildTableList();
    void buildPanels();
    Button& card(const std::string& name, std::string_view key, float size, std::function<void()> action);
    void placeLabel(Button& button);

    void enter(const Zone& zone);
    void pressMainButton();
    void joinGame(int gameId);

    const Zone _longZone;
    const Zone _classicZone;
    const Zone _fangZone;
    const Zone* _activeZone = nullptr;  ///< From the press of its button, before the server confirms the join.
    Mode _mode = ZONE;

    std::vector<engine::Node*> _topMenuParts;
    std::vector<engine::Node*> _tableListParts;
    Button* _mainButton = nullptr;
    Button* _myTournament = nullptr;
    engine::TextField* _playerText = nullptr;
    engine::TextField* _welcomeText = nullptr;
    engine::TextField* _zoneTitle = nullptr;
    engine::TextField* _noGameTextField = nullptr;
    TableList* _gameList = nullptr;
    WhatsUpPanel* _whatsUpPanel = nullptr;
    FriendsPanel* _friendsPanel = nullptr;
};

}  // namespace game
