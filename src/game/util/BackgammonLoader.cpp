#include "game/util/BackgammonLoader.h"

#include "game/app/Language.h"
#include "game/app/Singleton.h"
#include "game/popup/PopupManager.h"
#include "game/util/SharedContent.h"

namespace game {
namespace {

struct Skins : Singleton<Skins>, SharedContent<engine::TextureAtlas> {
    /// There is no game without a skin, so every table tries anew.
    platform::Handle load(const std::string& name, Callback done) {
        forgetFailure(name);
        // A skin is kept once loaded; its picture leaves video memory away from the table.
        return get(name, ContentCache::atlasAt("media/backgammon/" + name, {.reloadable = true}), std::move(done));
    }
};

struct Attempts : std::enable_shared_from_this<Attempts> {
    platform::Handle wanted;
    platform::Handle fallback;
};

}  // namespace

platform::Handle BackgammonLoader::load(const std::string& name,
                                        std::function<void(const engine::TextureAtlas*)> done) {
    auto attempts = std::make_shared<Attempts>();
    attempts->wanted = Skins::getInstance().load(name, [&self = *attempts, name, done](const auto* skin) {
        if (!skin) popupManager().showInfo(Language::getText("skinFailed"));
        if (skin || name == DEFAULT_SKIN) return done(skin);
        // A fallback that is there already calls `done` at once, and that may drop the handle of this load.
        const auto keep = self.shared_from_this();
        self.fallback = Skins::getInstance().load(DEFAULT_SKIN, done);
    });
    return owning(std::move(attempts));
}

}  // namespace game
