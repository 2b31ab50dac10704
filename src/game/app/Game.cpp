/*
 * Keeps the scene's root with its stacked layers, and passes news from the rest of the program to
 * whichever screen can take it. A login runs as a chain: the first player record makes `_me`, asks
 * for the friends and waits for the atlases; then the lobby and the game screen are built in timed
 * steps, and the lobby is shown. `destroy` cuts that chain by dropping its handles, but the built
 * screens stay for the next login. Many methods therefore test whether a screen exists or is
 * current before they touch it.
 */
#include "game/app/Game.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Timers.h"
#include "game/app/AppShell.h"
#include "game/app/Assets.h"
#include "game/app/Config.h"
#include "game/app/Main.h"
#include "game/connection/MessageFactory.h"
#include "game/data/Tables.h"
#include "game/display/Loading.h"
#include "game/helper/AdvertHelper.h"
#include "game/helper/AnalyticsHelper.h"
#include "game/helper/FacebookHelper.h"
#include "game/helper/GameCenterHelper.h"
#include "game/helper/OptionsManager.h"
#include "game/helper/RaterHelper.h"
#include "game/integration/IntegrationProxy.h"
#include "game/log/EventLog.h"
#include "game/popup/PopupManager.h"
#include "game/screen/GameScreen.h"
#include "game/screen/ZoneScreen.h"
#include "game/screen/template/Header.h"
#include "game/util/BackgroundLoader.h"
#include "game/util/Library.h"

namespace game {
namespace {

/// The pause before each screen is built, in which the splash moves on.
constexpr platform::Milliseconds BUILD_PAUSE = 200;

// Set by the constructor and cleared by the destructor; it does not own the root.
Game* instance = nullptr;

}  // namespace

Game& Game::getInstance() {
    if (!instance) throw std::logic_error("the root does not exist before the first login");
    return *instance;
}

bool Game::exists() {
    return instance != nullptr;
}

MyPlayer& me() {
    if (!root().me()) throw std::logic_error("nobody is signed in");
    return *root().me();
}

// The layers are added from the bottom up, so adverts lie over the busy overlay, and that over the
// dialogs. The popup manager gets the root as an argument because `getInstance` still throws while
// the initialisers run.
Game::Game()
    : Node("Game"),
      _subLayer(add("Screen_Layer")),
      _popupLayer(add("Popup_Layer")),
      _loadingLayer(add("Loading_Layer")),
      _adLayer(add("Ad_Layer")),
      _popupManager(std::make_unique<PopupManager>(*this)) {
    instance = this;
}

Game::~Game() {
    instance = nullptr;
}

void Game::switchScreen(ScreenId id) {
    const ScreenId previous = _currentScreenID;
    if (_currentScreen) std::exchange(_currentScreen, nullptr)->removeFromParent();
    // The cover is lifted before the next screen is prepared, so one that is asked for during the
    // preparation holds.
    _backgroundCovered = false;
    if (_backgroundImage) _backgroundImage->setVisible(true);
    if (previous == GAME_SCREEN) _gameScreen->left();
    // `_currentScreenID` still names the old screen in here, so `getGameScreen` gives null while
    // the game screen is prepared from the lobby.
    prepareScreen(id);

    EventLog::logType("CHANGE_SCREEN", std::to_string(id));
    if (id == GAME_SCREEN) AnalyticsHelper::getInstance().logPage("GAME_SCREEN");
    removeLoading();
    // The first switch of a login leaves open the dialogs that appeared while the screens were
    // being built.
    if (previous != NO_SCREEN) _popupManager->clear();
    if (_currentScreen) _subLayer.addChild(*_currentScreen);
    // Only a return from a table counts, not the lobby's first showing after a login.
    if (id == ZONE_SCREEN && previous == GAME_SCREEN) {
        RaterHelper::getInstance().significant();
        AdvertHelper::getInstance().showReturn();
    }
    _currentScreenID = id;
    // Runs last, when the lobby is in the scene and counts as current; otherwise `roomJoined` and
    // `updateOnlineUser` would drop what arrives during the reset.
    if (id == ZONE_SCREEN) _zoneScreen->reset();
}

void Game::foresee(ScreenId id) {
    engine::Engine& engine = engine::Engine::current();
    if (id == GAME_SCREEN && _gameScreen) engine.prepare(*_gameScreen);
    if (id != ZONE_SCREEN) return;
    if (_zoneScreen) engine.prepare(*_zoneScreen);
    if (_backgroundImage) engine.prepare(*_backgroundImage);
}

void Game::prepareScreen(ScreenId id) {
    if (id == NO_SCREEN) {
        if (_header) _header->destroy();
        return;
    }
    // The game screen is built last, so its presence also stands for the lobby and the header,
    // which are used below without a test.
    if (!_gameScreen) throw std::logic_error("the screens have not been built");
    if (id == ZONE_SCREEN) {
        _currentScreen = _zoneScreen.get();
        _header->showBall();
        _header->show();
    } else {
        _currentScreen = _gameScreen.get();
        _gameScreen->added();
        _gameScreen->reset();
        _header->showBall();
    }
}

GameScreen* Game::getGameScreen() const {
    return _currentScreenID == GAME_SCREEN ? _gameScreen.get() : nullptr;
}

void Game::setHeader(View& part) {
    auto header = std::make_shared<Header>(part);
    _header = header.get();
    // Index 1 lies between the screen layer and the popup layer: dialogs cover the header, and
    // `lockLayer` does not reach it. The scene owns it, `_header` only points to it.
    addChildAt(std::move(header), 1);
}

void Game::destroy() {
    // The pending steps go first, since `createLobby` reads `_me`, which is gone further down.
    _nextStepTimer.reset();
    _atlasWait.reset();
    _myFriends.clear();
    _friendsRequest.reset();
    switchScreen(NO_SCREEN);
    _popupManager->clearAll();
    _me.reset();
    // Forgetting the id lets the next login load its background even when it is the same item.
    _backID = -1;
    _backgroundLoad.reset();
    if (_backgroundImage) std::exchange(_backgroundImage, nullptr)->removeFromParent();
    if (_zoneScreen) _zoneScreen->destroy();
    if (_gameScreen) _gameScreen->destroy();
}

void Game::reAdd() {
    destroy();
    // Screens kept from an earlier login are shown at once, before the new player's record. If
    // that login ended before they were built, the first record starts the building.
    if (_gameScreen) switchScreen(ZONE_SCREEN);
}

void Game::updatePlayer(const PlayerRecord& record) {
    // Noted before `beginSession` makes `_me`, as the last line needs the answer too.
    const bool isFirst = !_me;
    if (isFirst) {
        beginSession(record);
    } else {
        _me->update(record);
        GameCenterHelper::getInstance().submitScore(_me->gamesRatio());
    }
    if (_header) _header->update(*_me);
    if (isFirst) AppShell::main().check();
}

void Game::beginSession(const PlayerRecord& record) {
    // Must come first: the friends request and the later building steps read the player through
    // `_me`.
    _me = std::make_unique<MyPlayer>(record);
    if (_me->userType() == GUEST_USER) OptionsManager::getInstance().changeOptions(OptionsManager::GUEST, _me->pid());
    if (_zoneScreen) _zoneScreen->setMessage();
    requestFriends();
    _atlasWait = Assets::init([] { root().createScreens(); });
}

void Game::requestFriends() {
    const auto askForThem = [](const std::vector<std::string>& ids) {
        MessageFactory::prepareAndSend(MessageFactory::FRIEND_LIST, ids);
    };
    if (IDataAdapter* adapter = Config::IS_RUSSIA ? IntegrationProxy::adapter() : nullptr) {
        // These networks' "no friends" goes to the server as one empty id.
        _friendsRequest = adapter->GetAppFriends([askForThem](const std::vector<std::string>& ids) {
            // An empty list becomes a list with one empty text; a list of two ids passes
            // unchanged.
            askForThem(ids.empty() ? std::vector<std::string>(1) : ids);
        });
    }
    if (_me->userType() == FB_USER) FacebookHelper::getInstance().getFriends(askForThem);
}

// Runs in each login that gets this far. Parts that exist already are kept, so a later login goes
// through the same pauses and `check` calls without building anything twice.
void Game::createScreens() {
    if (!_loading) _loading = std::make_shared<Loading>();
    _popupManager->setReady();
    AppShell::main().check();
    _nextStepTimer = engine::after(BUILD_PAUSE, [this] { createLobby(); });
}

void Game::createLobby() {
    if (!_zoneScreen) {
        _zoneScreen = std::make_shared<ZoneScreen>();
        // The first record came before there was a lobby to tell.
        updateTournament(_me->tournamentID() != -1);
    }
    AppShell::main().check();
    _nextStepTimer = engine::after(BUILD_PAUSE, [this] { createGameScreen(); });
}

void Game::createGameScreen() {
    if (!_gameScreen) _gameScreen = std::make_shared<GameScreen>();
    AppShell::onScreensCreated();
    switchScreen(ZONE_SCREEN);
    AppShell::main().check();
}

void Game::setOpponent(const PlayerRecord& record) {
    if (getGameScreen() && _me) _opponentPlayer = std::make_unique<OpponentPlayer>(record, _me->index());
}

void Game::updateSettings() {
    if (_header) _header->updateSettings();
}

void Game::updateBackground(int itemId) {
    // Stores the new id and compares the old one: 7 after 3 loads, a second 7 returns here.
    if (std::exchange(_backID, itemId) == itemId) return;
    const ItemRow* item = tables::item(itemId);
    _backgroundLoad = BackgroundLoader::load(item ? item->fullImage : "",
                                             [this](auto picture) { setBackground(std::move(picture)); });
}

void Game::coverBackground() {
    _backgroundCovered = true;
    // Out of sight, it soon leaves video memory.
    if (_backgroundImage) _backgroundImage->setVisible(false);
}

void Game::setBackground(std::shared_ptr<engine::Image> picture) {
    // Without a picture the old background stays.
    if (picture) {
        if (_backgroundImage) _backgroundImage->removeFromParent();
        _backgroundImage = picture.get();
        picture->setName("Background");
        // A picture that arrives while the table covers the stage stays hidden until the next
        // switch.
        picture->setVisible(!_backgroundCovered);
        Library::coverStage(*picture);
        _subLayer.addChildAt(std::move(picture), 0);
    }
    // Reports once in the root's life, with or without a picture, so later backgrounds add no
    // further `check`.
    if (!std::exchange(_backgroundCounted, true)) AppShell::main().check();
}

void Game::updateAvatar(int itemId) {
    if (GameScreen* table = getGameScreen()) table->updateMyAvatar(itemId);
}

void Game::updateTournament(bool inTournament) {
    if (_zoneScreen) _zoneScreen->updateTournament(inTournament);
}

void Game::addMyFriend(int pid) {
    if (pid != -1) _myFriends.insert(pid);
}

bool Game::isMyFriend(int pid) const {
    return (_me && _me->pid() == pid) || _myFriends.contains(pid);
}

void Game::addPopup(engine::Node& dialog, int index) {
    if (index < 0) {
        _popupLayer.addChild(dialog);
    } else {
        // `shared_from_this` requires that a shared pointer already owns the dialog.
        _popupLayer.addChildAt(dialog.shared_from_this(), static_cast<size_t>(index));
    }
    if (_zoneScreen) _zoneScreen->clearFriends();
    if (_gameScreen) _gameScreen->clearChat();
}

void Game::removePopup(engine::Node& dialog) {
    // A dialog that is already off, or sits under another parent, is left alone, so a second call
    // does nothing.
    if (dialog.parent() == &_popupLayer) dialog.removeFromParent();
}

void Game::setLoading() {
    // Before `createScreens` has made the overlay nothing is shown, but touches are still blocked.
    // The parent test keeps repeated calls from adding it again.
    if (_loading && !_loading->parent()) _loadingLayer.addChild(_loading);
    setTouchable(false);
}

void Game::removeLoading() {
    _loadingLayer.removeChildren();
    setTouchable(true);
}

void Game::lockLayer() {
    _subLayer.setTouchable(false);
}

void Game::unlockLayer() {
    _subLayer.setTouchable(true);
}

void Game::addAd(std::shared_ptr<engine::Node> overlay) {
    lockLayer();
    _popupLayer.setTouchable(false);
    _adLayer.addChild(std::move(overlay));
}

void Game::removeAd() {
    // A dialog that stays over the screen, such as a tournament's result, keeps it locked.
    if (!_popupManager || !_popupManager->holdsModal()) unlockLayer();
    _popupLayer.setTouchable(true);
    _adLayer.removeChildren();
}

void Game::startGame() {
    if (!getGameScreen()) return;
    _header->hideBall();
    _gameScreen->start();
    _header->hide();
}

void Game::sendGift(int giftId, int seat) {
    // The flag tells whether the seat is the player's own: with index 1, seat 1 gives true and
    // seat 0 false.
    if (getGameScreen() && _me) _gameScreen->sendGift(seat == _me->index(), giftId);
}

void Game::roomJoined() {
    if (_currentScreenID == ZONE_SCREEN) _zoneScreen->swithTo(ZoneScreen::GAME);
}

void Game::backToTop() {
    if (_zoneScreen) _zoneScreen->backToTop();
}

// Reaches the lobby even while the table is shown, unlike `roomJoined`, which needs the lobby to
// be current.
void Game::updateRooms(const std::vector<TableRow>& tables, int first, int total) {
    if (_zoneScreen) _zoneScreen->updateGames(tables, first, total);
}

void Game::updateOnlineUser(const std::string& zoneName, int count) {
    if (_currentScreenID == ZONE_SCREEN) _zoneScreen->updateOnlineUser(zoneName, count);
}

void Game::setFriends(const std::vector<FriendRow>& rows) {
    if (_zoneScreen) _zoneScreen->setFriends(rows);
}

void Game::updateFeeds(const std::vector<FeedRow>& rows) {
    if (_zoneScreen) _zoneScreen->updateFeeds(rows);
}

}  // namespace game
