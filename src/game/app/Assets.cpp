#include "game/app/Assets.h"

#include <array>
#include <map>
#include <set>

#include "engine/Xml.h"
#include "game/app/AppShell.h"
#include "game/app/Config.h"
#include "game/app/Main.h"
#include "game/app/Singleton.h"
#include "game/util/FileSource.h"
#include "platform/Guard.h"

namespace game {

/// Generated from the packed templates.
std::string_view embeddedTemplate(std::string_view fileName);

namespace {

constexpr std::array<std::string_view, 7> ATLAS_NAMES{"Collection", "Game_Screen", "Room_Screen", "Popup",
                                                      "Popup2",     "Popup3",      "Dice"};
constexpr size_t START_UP_POINTS = 100;

void reportMissing(std::string_view kind, std::string_view name) {
    platform::faults().emit("there is no " + std::string(kind) + " \"" + std::string(name) + "\"");
}

class Store : public Singleton<Store> {
public:
    void loadAhead() {
        // A page's atlases come over the player's link, which the login needs first.
        if (Config::IS_MOBILE) startMissing();
    }

    platform::Handle init(std::function<void()> done) {
        // A login that ended while it waited has had its points; the next one counts none.
        if (_wait && _wait->ended) _points = START_UP_POINTS;
        _wait = std::make_shared<Wait>(Wait{.done = std::move(done)});
        platform::Handle handle([wait = std::weak_ptr(_wait)] {
            if (const auto open = wait.lock()) {
                open->ended = true;
                open->done = nullptr;
            }
        });
        startMissing();
        progress();
        return handle;
    }

    /// Empty when no atlas holds the region.
    engine::Texture find(std::string_view region) const {
        for (const auto& [name, atlas] : atlases) {
            if (atlas.has(region)) return atlas.texture(region);
        }
        return {};
    }

    std::map<std::string_view, engine::TextureAtlas> atlases;
    std::map<std::string, engine::Xml, std::less<>> templates;

private:
    /// A login waiting for the atlases.
    struct Wait {
        std::function<void()> done;
        bool ended = false;
    };

    bool isComplete() const { return atlases.size() == ATLAS_NAMES.size(); }

    /// Starts every atlas that is neither loaded nor on its way: all of them the first time, after that those that
    /// failed.
    void startMissing() {
        if (!_source) {
            const bool bundled = Config::IS_MOBILE || Config::PLATFORM == Config::TEST;
            _source = bundled ? bundle(Config::scaleFolder()) : contentServer(Config::versionQuery());
        }
        for (const std::string_view name : ATLAS_NAMES) {
            if (atlases.contains(name) || (_loads.contains(name) && !_failed.contains(name))) continue;
            _failed.erase(name);
            const std::string stem = "media/layout/" + std::string(name);
            // Loaded once, each may leave video memory while no screen or dialog shows it.
            _loads[name] =
                loadAtlas(_source, stem + (name == "Dice" ? ".png" : ".avif"), stem + ".xml",
                          [this, name](auto atlas) { loaded(name, std::move(atlas)); }, {.reloadable = true});
        }
    }

    void loaded(std::string_view name, std::optional<engine::TextureAtlas> atlas) {
        if (!atlas) {
            _failed.insert(name);
            if (_wait && !_wait->ended) AppShell::main().showError("contentFailed");
            return;
        }
        atlases[name] = std::move(*atlas);
        progress();
    }

    /// Counts the points that the atlases loaded so far have earned, and hands over when all are there.
    void progress() {
        if (!_wait || _wait->ended) return;
        for (; _points < START_UP_POINTS * atlases.size() / ATLAS_NAMES.size(); ++_points) AppShell::main().check();
        if (isComplete() && _wait->done) std::exchange(_wait->done, nullptr)();
    }

    FileSource _source;
    std::map<std::string_view, platform::Handle> _loads;
    std::set<std::string_view> _failed;
    std::shared_ptr<Wait> _wait;
    size_t _points = 0;
};

std::shared_ptr<engine::Image> namedImage(const engine::Texture& texture, std::string_view name) {
    if (!texture) reportMissing("picture", name);
    auto image = std::make_shared<engine::Image>(texture);
    image->setName(std::string(name));
    return image;
}

}  // namespace

void Assets::loadAhead() {
    Store::getInstance().loadAhead();
}

platform::Handle Assets::init(std::function<void()> done) {
    return Store::getInstance().init(std::move(done));
}

const engine::TextureAtlas& Assets::getAtlas(std::string_view name) {
    const auto& atlases = Store::getInstance().atlases;
    if (const auto found = atlases.find(name); found != atlases.end()) return found->second;
    reportMissing("atlas", name);
    static const engine::TextureAtlas EMPTY;
    return EMPTY;
}

std::shared_ptr<engine::Image> Assets::getImage(std::string_view atlas, std::string_view texture) {
    return namedImage(getAtlas(atlas).texture(texture), texture);
}

engine::Texture Assets::getTexture(std::string_view name) {
    engine::Texture texture = Store::getInstance().find(name);
    if (!texture) reportMissing("picture", name);
    return texture;
}

std::shared_ptr<engine::Image> Assets::getTextureImage(std::string_view name) {
    return namedImage(Store::getInstance().find(name), name);
}

bool Assets::hasTexture(std::string_view name) {
    return static_cast<bool>(Store::getInstance().find(name));
}

const engine::Xml& Assets::getTemplate(std::string_view name) {
    const auto [entry, isNew] = Store::getInstance().templates.try_emplace(std::string(name));
    if (isNew) entry->second = engine::Xml::parse(embeddedTemplate(entry->first + ".xml")).value_or(engine::Xml{});
    if (!entry->second) reportMissing("template", name);
    return entry->second;
}

}  // namespace game
