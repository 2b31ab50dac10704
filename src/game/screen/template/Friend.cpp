#include "game/screen/template/Friend.h"

#include "game/app/Assets.h"
#include "game/app/Config.h"
#include "game/app/Language.h"
#include "game/helper/FacebookHelper.h"
#include "game/human/Players.h"
#include "game/integration/IntegrationProxy.h"
#include "game/popup/PopupManager.h"
#include "platform/Platform.h"
#include "platform/Window.h"

namespace game {
namespace {

constexpr size_t NAME_LENGTH = 12;

void invite() {
    // The network's dialog opens in the page, which a full-screen game would cover.
    if (!Config::IS_MOBILE) platform::current().window().setFullScreen(false);
    if (!Config::IS_RUSSIA) {
        FacebookHelper::getInstance().invite();
    } else if (IDataAdapter* adapter = IntegrationProxy::adapter()) {
        adapter->InviteFriends(Language::getText("inviteMessage"));
    }
}

}  // namespace

Friend::Friend(const View& pattern, MoreAction more) : View(pattern.name()) {
    _player = &addCopy(pattern);
    _player->setPosition(0, 0);
    _picture = &_player->picture("Image_Holder");
    _nameText = &_player->text("Name_Holder", "", {.size = 16, .color = INK, .oneLine = true});
    _levelText =
        &_player->text("Level_Holder", "", {.size = 16, .color = INK, .align = engine::HAlign::LEFT, .oneLine = true});
    _moneyText = &_player->text("Money_Holder", "", {.size = 15, .color = INK, .oneLine = true});
    View& holder = _player->group("Image_Holder");
    holder.setHandCursor(true);
    hold(holder.onTap([this] { popupManager().openPopup(profileOf(_row)); }));
    Button& moreButton = _player->button("Friends_More", {});
    moreButton.setAction([this, more = std::move(more), &moreButton] { more(_row.pid, moreButton); });

    _invitation = &add<View>("Invitation");
    _invitation->addChild(Assets::getTextureImage("Invite_Friends"));
    _invitation->addChild(_player->button("Invite_Button", "invite", {}));
    _invitation->setHandCursor(true);
    hold(_invitation->onTap(invite));
}

void Friend::update(const FriendRow& row) {
    _row = row;
    _player->setVisible(row.isPlayer());
    _invitation->setVisible(!row.isPlayer());
    if (!row.isPlayer()) return;
    _nameText->setText(shortName(displayName(row), NAME_LENGTH));
    _levelText->setText(std::to_string(row.level));
    _moneyText->setText(std::to_string(row.money));
    _picture->show(row);
}

}  // namespace game
