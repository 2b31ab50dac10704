#include "game/screen/template/FriendsPanel.h"

#include <algorithm>

#include "engine/Tween.h"
#include "game/app/Assets.h"
#include "game/app/Config.h"
#include "game/app/Game.h"
#include "game/popup/PopupManager.h"
#include "game/screen/template/Friend.h"
#include "game/ui/RowList.h"

namespace game {
namespace {

constexpr engine::Rect LIST{70, 55, 815, 150};
/// More tiles than this bring the arrows.
constexpr size_t MAX_PIECE = 6;
constexpr engine::Milliseconds SCROLL_TIME = 1000;
constexpr engine::Milliseconds SLIDE_TIME = 500;

}  // namespace

FriendsPanel::FriendsPanel(View& part) {
    adopt(part);
    _restingY = y() + Config::marginY();
    _raisedY = Config::designHeight() + Config::marginY() - box().height;
    setY(_restingY);

    const std::shared_ptr<View> pattern = takeGroup("Friend");
    const auto makeTile = [this, pattern] {
        return std::make_shared<Friend>(*pattern, [this](int pid, const Button& more) { moreClicked(pid, more); });
    };
    _list = &add<RowList>(LIST.size(), engine::ScrollDirection::HORIZONTAL, pattern->box().width, 0.0F, makeTile,
                          [this](Node& tile, size_t position) { static_cast<Friend&>(tile).update(_tiles[position]); });
    _list->setPosition(LIST.origin());
    hold(_list->onScroll([this] { clearMore(); }));
    _left = &button("Friends_Scroll_Left", [this] { _list->step(-1, SCROLL_TIME); });
    _right = &button("Friends_Scroll_Right", [this] { _list->step(1, SCROLL_TIME); });

    engine::TextField& title = label("Title_Holder", "myFriends", {.size = 20, .oneLine = true});
    if (Config::IS_MOBILE) {
        title.setTouchable(true);
        title.setHandCursor(true);
        hold(title.onPress([this] { slide(); }));
    }
    buildMenu();
    destroy();
}

void FriendsPanel::buildMenu() {
    _menu = &add<View>("Friends_Menu");
    _menu->addChild(Assets::getTextureImage("Friends_More_Background"));
    const auto addChoice = [&](const char* picture, const char* key, float y, std::function<void()> action) {
        auto& choice = _menu->add<Button>(Assets::getTextureImage(picture), key, std::move(action),
                                          LabelLook{.marginX = 12, .size = 17});
        choice.setName(picture);
        choice.setCorner(9, y);
    };
    addChoice("Friends_Challange", "challenge", 9,
              [this] { popupManager().openPopup(ChallengeSelectionArgs{_menuPid}); });
    addChoice("Friends_Send_Gift", "gift", 53,
              [this] { popupManager().openPopup(MarketArgs{.tab = AVATAR_TYPE, .friendPid = _menuPid}); });
}

void FriendsPanel::update(const std::vector<FriendRow>& entries) {
    for (const FriendRow& entry : entries) {
        if (root().isMyFriend(entry.pid)) continue;
        root().addMyFriend(entry.pid);
        _tiles.push_back(entry);
    }
    showTiles();
}

void FriendsPanel::showTiles() {
    _list->setCount(_tiles.size());
    // A device's lowered strip shows only its title above the screen's edge, so its arrows wait for it to rise.
    const bool arrows = _tiles.size() > MAX_PIECE && (!Config::IS_MOBILE || _raised);
    _left->setVisible(arrows);
    _right->setVisible(arrows);
}

void FriendsPanel::clearMore() {
    _menu->setVisible(false);
}

void FriendsPanel::destroy() {
    _tiles.assign(Config::IS_VANT ? 0 : 1, FriendRow{});
    showTiles();
    clearMore();
}

void FriendsPanel::moreClicked(int pid, const Button& more) {
    _list->stopScrolling();
    if (_menu->visible()) {
        clearMore();
        return;
    }
    _menuPid = pid;
    const engine::Point corner = more.boundsIn(*this).center();
    const engine::Rect menu = _menu->localBounds();
    _menu->setPosition(std::max(corner.x - menu.right(), 0.0F), corner.y - menu.bottom());
    _menu->setVisible(true);
}

void FriendsPanel::slide() {
    clearMore();
    if (_slide) return;
    _raised = !_raised;
    showTiles();
    _slide = engine::tween(
        *this, SLIDE_TIME,
        {.y = _raised ? _raisedY : _restingY, .easing = engine::Easing::OUT, .onComplete = [this] { _slide.reset(); }});
}

}  // namespace game
