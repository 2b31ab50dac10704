/*
 * Builds the lobby and switches it between two modes: ZONE with the top menu, and GAME with the
 * table list of one zone. `enter` notes the zone and asks the server for its room but leaves the
 * mode alone; `swithTo` shows the parts that belong to a mode. `_activeZone` points at one of the
 * screen's own zones or is null, and it steers the main button, the online count and the creation
 * of tables.
 */
#include "game/screen/ZoneScreen.h"

#include "game/app/Config.h"
#include "game/app/Game.h"
#include "game/app/Language.h"
#include "game/connection/MessageFactory.h"
#include "game/connection/ServerController.h"
#include "game/helper/AnalyticsHelper.h"
#include "game/piece/Variant.h"
#include "game/popup/PopupManager.h"
#include "game/screen/template/FriendsPanel.h"
#include "game/screen/template/TableList.h"
#include "game/screen/template/WhatsUpPanel.h"
#include "game/ui/AnimatedButton.h"

namespace game {
namespace {

constexpr int NO_TOURNAMENT = -1;
/// The id of a listed place that stands for a table yet to be opened.
constexpr int NEW_TABLE = -1;

void showMyTournament() {
    MessageFactory::prepareAndSend(MessageFactory::MY_TOURNAMENT);
}

void showTournaments() {
    // A player in no tournament gets the list to choose from; one who is already in a tournament
    // has the server asked for that one.
    if (me().tournamentID() == NO_TOURNAMENT) {
        popupManager().openPopup(SelectionBackgammonArgs{SelectionBackgammonArgs::TOURNAMENT_LIST});
    } else {
        showMyTournament();
    }
}

}  // namespace

ZoneScreen::ZoneScreen()
    : View("Room_Screen", ""),
      _longZone(Config::PLATFORM == Config::OD ? "13" : "15", VariantNames::LONG),
      _classicZone(Config::PLATFORM == Config::OD ? "3" : "17", VariantNames::CLASSIC),
      _fangZone("16", VariantNames::CLASSIC) {
    setPosition(Config::marginX(), Config::marginY());
    root().setHeader(group("Header"));
    buildSharedControls();
    buildTopMenu();
    buildTableList();
    buildPanels();

    // The greeting is put together from the player's name and a translated text, so it has to be
    // composed again when the language changes.
    hold(Language::onChange([this] { setMessage(); }));
    setMessage();
    // The first player record comes before the lobby exists.
    updateTournament(root().me() && me().tournamentID() != NO_TOURNAMENT);
    // Comes after the build methods, because it uses the main button, both lists of parts, the
    // table list and the friends panel that they create.
    swithTo(ZONE);
}

void ZoneScreen::buildSharedControls() {
    _mainButton = &Button::over<AnimatedButton>(image("Quick_Game_Button"), "quickGame", [this] { pressMainButton(); },
                                                {.size = 32});
    placeLabel(*_mainButton);
    Button::over<AnimatedButton>(image("Search_Button"), "search", [] { popupManager().openPopup(SearchArgs{}); });
    _myTournament = &Button::over<AnimatedButton>(image("Tournament_Icon"), "", showMyTournament);
    button("Online_People", [] { popupManager().openPopup(OnlinePlayersArgs{}); });
    _playerText = &text("Player_Count_Holder", "1", {.size = 22, .oneLine = true});
}

void ZoneScreen::buildTopMenu() {
    Button& classic = card("Classic", "classicBackgammon", 26, [this] { enter(_classicZone); });
    Button& longGame = card("Long", "longBackgammon", 26, [this] { enter(_longZone); });
    Button& market = card("Market", "market", 22, [] { popupManager().openPopup(MarketArgs{AVATAR_TYPE}); });
    _welcomeText = &text("Welcome_Holder", "", {.size = 22, .oneLine = true});
    engine::Image& badge = image("New");
    badge.setTouchable(false);
    // Collected so that `swithTo` can show and hide the whole menu together. A part added to the
    // menu but not to this list would stay visible over the table list.
    _topMenuParts = {&image("Main"),
                     &classic,
                     &longGame,
                     &market,
                     _welcomeText,
                     &badge,
                     &label(badge.bounds(), "new", {.size = 14, .oneLine = true})};

    // The layout has pictures for both arrangements. Each branch removes those it does not turn
    // into buttons, which would otherwise remain as dead pictures.
    if (Config::IS_RUSSIA) {
        _topMenuParts.push_back(&card("Tournament", "tournament", 22, showTournaments));
        image("Tournament_Short_Button").removeFromParent();
        image("Fangrun_Button").removeFromParent();
        return;
    }
    _topMenuParts.push_back(&card("Tournament_Short_Button", "tournament", 22, showTournaments));
    _topMenuParts.push_back(&card("Fangrun_Button", "fangrunRoom", 22, [this] { enter(_fangZone); }));
    image("Tournament").removeFromParent();
    // The classic and long cards swap places, so the first position is copied before it is
    // overwritten.
    const engine::Point classicPlace = classic.position();
    classic.setPosition(longGame.position());
    longGame.setPosition(classicPlace);
}

void ZoneScreen::buildTableList() {
    engine::Image& background = image("Room_Background");
    _gameList = &add<TableList>(background.bounds(), takeGroup("Game_Line"), [this](int gameId) { joinGame(gameId); });
    _noGameTextField = &label("No_Game_Holder", "noGameTextField", {.size = 24});
    _zoneTitle = &text("Zone_Title", "", {.size = 19, .oneLine = true});

    _tableListParts = {&background, _zoneTitle,
                       &button("Close_Button", [] { ServerController::getInstance().leaveRoom(); })};
    for (const auto& [name, rows] : {std::pair{"Table_Scroll_Up", -1}, std::pair{"Table_Scroll_Button", 1}}) {
        Button& arrow = button(name, {});
        // The step is copied into the listener, because the loop's own value is gone by the time
        // of a press.
        hold(arrow.onPress([this, rows = rows] { _gameList->step(rows); }));
        _tableListParts.push_back(&arrow);
    }
}

void ZoneScreen::buildPanels() {
    label("News_Title_Holder", "newsTitle", {.size = 20, .oneLine = true});
    _whatsUpPanel = &add<WhatsUpPanel>(image("Feed_Background"));
    _friendsPanel = &add<FriendsPanel>(*takeGroup("Friends_Panel"));
}

Button& ZoneScreen::card(const std::string& name, std::string_view key, float size, std::function<void()> action) {
    Button& made = button(name, key, std::move(action), {.size = size});
    placeLabel(made);
    return made;
}

/// The lobby's picture buttons carry their label where the template has a holder for it, not in their middle.
void ZoneScreen::placeLabel(Button& button) {
    const View& holder = group(button.name() + "_Label");
    button.label().setBox(holder.box());
    // The holder's position is made relative to the button: a holder at (300, 200) and a button
    // corner at (250, 180) put the label at (50, 20).
    button.label().setPosition(holder.position() - button.corner());
}

void ZoneScreen::setMessage() {
    const MyPlayer* player = root().me();
    if (!player) return;
    const char* greeting = player->gamesPlayed() == 0 ? "welcomeMessage" : "welcomeBack";
    _welcomeText->setText(player->shortName() + " " + Language::getText(greeting));
}

void ZoneScreen::reset() {
    if (_mode == GAME) _gameList->start();
    clearFriends();
}

void ZoneScreen::swithTo(Mode mode) {
    _mode = mode;
    AnalyticsHelper::getInstance().logPage(mode == ZONE ? "ZONE_SCREEN" : "LIST_SCREEN");
    for (engine::Node* part : _topMenuParts) part->setVisible(mode == ZONE);
    for (engine::Node* part : _tableListParts) part->setVisible(mode == GAME);
    _mainButton->changeText(mode == ZONE ? "quickGame" : "createTable");
    // Whether there are no tables is known only from the next `updateGames`, so the notice waits
    // for it.
    _noGameTextField->setVisible(false);
    // Stopped in both modes, so switching to GAME while already in it stops the list before
    // starting it again.
    _gameList->stop();
    if (mode == GAME) {
        if (_activeZone == &_fangZone) MessageFactory::prepareAndSend(MessageFactory::GET_PROMOCODE);
        _gameList->start();
    }
    clearFriends();
}

void ZoneScreen::backToTop() {
    _activeZone = nullptr;
    swithTo(ZONE);
}

void ZoneScreen::destroy() {
    _friendsPanel->destroy();
    backToTop();
}

void ZoneScreen::updateGames(const std::vector<TableRow>& list, int first, int totalGameCount) {
    // A list that arrives outside GAME is dropped, or its notice could appear over the top menu.
    if (_mode != GAME) return;
    // The total decides, not the size of `list`, which may be just the part of the tables that
    // begins at `first`.
    _noGameTextField->setVisible(totalGameCount == 0);
    _gameList->update(list, first);
}

void ZoneScreen::updateOnlineUser(const std::string& zoneName, int count) {
    // Counts of other zones are ignored: with zone "17" active, a count for "15" changes nothing.
    if (zoneName == (_activeZone ? _activeZone->zoneName : "")) _playerText->setText(std::to_string(count));
}

void ZoneScreen::updateTournament(bool inTournament) {
    _myTournament->setVisible(inTournament);
}

void ZoneScreen::setFriends(const std::vector<FriendRow>& friends) {
    _friendsPanel->update(friends);
}

void ZoneScreen::updateFeeds(const std::vector<FeedRow>& feeds) {
    _whatsUpPanel->update(feeds);
}

void ZoneScreen::clearFriends() {
    _friendsPanel->clearMore();
}

void ZoneScreen::enter(const Zone& zone) {
    _activeZone = &zone;
    const char* variantKey = zone.variant == VariantNames::LONG ? "longBackgammon" : "classicBackgammon";
    // The fang zone is told apart by its address, since its variant is the classic one and would
    // give it the classic title.
    Language::registerText(&zone == &_fangZone ? "fangrunRoom" : variantKey, *_zoneTitle);
    ServerController::getInstance().joinRoom(zone.zoneName);
}

void ZoneScreen::pressMainButton() {
    // The second check also guards the dialog below, which reads its limits through `_activeZone`.
    if (_mode == ZONE || !_activeZone) {
        popupManager().openPopup(SelectionBackgammonArgs{SelectionBackgammonArgs::QUICK_GAME});
        return;
    }
    popupManager().openPopup(CreateGameArgs{.minBet = _activeZone->minBet,
                                            .maxBet = _activeZone->maxBet,
                                            .minTime = _activeZone->minTime,
                                            .maxTime = _activeZone->maxTime,
                                            .variant = _activeZone->variant});
}

void ZoneScreen::joinGame(int gameId) {
    if (gameId != NEW_TABLE) {
        ServerController::getInstance().joinGame(gameId);
    } else if (_activeZone) {
        // A press on a free place skips the dialog and asks for a table with the zone's lowest bet
        // and longest time. Without an active zone it does nothing.
        MessageFactory::prepareAndSend(MessageFactory::CREATE_GAME, _activeZone->minBet, _activeZone->maxTime,
                                       _activeZone->variant);
    }
}

}  // namespace game
