#pragma once

#include "engine/ScrollView.h"
#include "engine/TextureAtlas.h"
#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"

namespace game {

/// The scrolling help pages and the way to the community. The pages' pictures are downloaded once, at the first
/// opening; without them the dialog stays empty but usable.
class HelpPopup : public Dialog<HelpArgs> {
public:
    HelpPopup();

    void update(const HelpArgs&) override {}

private:
    void loadRegionList(const engine::Texture& texture);
    void completeHandler(const engine::TextureAtlas& atlas);
    void showArrow(std::string_view name, float distance);

    engine::ScrollView& _list;
    platform::Handle _textureLoad;
    platform::Handle _regionListLoad;
};

}  // namespace game
