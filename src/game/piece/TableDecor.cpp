#include "game/piece/TableDecor.h"

#include "game/app/Config.h"
#include "game/app/Game.h"
#include "game/connection/ServerController.h"
#include "game/data/Tables.h"
#include "game/util/BackgammonLoader.h"
#include "game/util/BackgroundLoader.h"
#include "game/util/Library.h"

namespace game {
namespace {

/// The content that an item names in `column`. The Russian networks don't show the partner game's items.
std::string contentName(int itemId, std::string ItemRow::*column) {
    const ItemRow* item = tables::item(itemId);
    const bool usable = item != nullptr && !(item->*column).empty() && !(Config::IS_RUSSIA && item->isfang);
    return usable ? item->*column : "Default";
}

}  // namespace

TableDecor::TableDecor(engine::Point stageOrigin) : Node("Table_Background") {
    setPosition(stageOrigin);
    setTouchable(false);
    hold(onRemovedFromStage([this] { _skinLoad.reset(); }));
    hold(onAddedToStage([this] {
        if (!children().empty()) root().coverBackground();
    }));
}

void TableDecor::showBackground(int itemId) {
    const std::string name = contentName(itemId, &ItemRow::fullImage);
    if (name == _currentBackground) return;
    _currentBackground = name;
    _backgroundLoad = BackgroundLoader::load(name, [this](auto picture) { loadedBackground(std::move(picture)); });
}

void TableDecor::loadedBackground(std::shared_ptr<engine::Image> picture) {
    if (picture == nullptr) return _currentBackground.clear();
    removeChildren();
    Library::coverStage(addChild(std::move(picture)));
    if (isOnStage()) root().coverBackground();
}

void TableDecor::loadSkin(int itemId, std::function<void(const engine::TextureAtlas&)> apply) {
    _skinLoad = BackgammonLoader::load(contentName(itemId, &ItemRow::atlas),
                                       [apply = std::move(apply)](const engine::TextureAtlas* skin) {
                                           // Without any board there is no game, and the server would wait for
                                           // this table to be ready for ever: it is left, and the loader has told
                                           // the player why.
                                           if (skin == nullptr) return ServerController::getInstance().leaveGameRoom();
                                           apply(*skin);
                                       });
}

}  // namespace game
