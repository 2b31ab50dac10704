#include "game/app/Assets.h"

#include <array>
#include <map>
#include <vector>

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
    void init(std::function<void()> done) {
        if (isComplete()) return done();
        _done = std::move(done);
        if (!_loads.empty()) return;

        const bool bundled = Config::IS_MOBILE || Config::PLATFORM == Config::TEST;
        const FileSource source = bundled ? bundle(Config::scaleFolder()) : contentServer(Config::versionQuery());
        for (const std::string_view name : ATLAS_NAMES) {
            const std::string stem = "media/layout/" + std::string(name);
            _loads.push_back(loadAtlas(source, stem + (name == "Dice" ? ".png" : ".webp"), stem + ".xml",
                                       [this, name](auto atlas) { loaded(name, std::move(atlas)); }));
        }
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
    bool isComplete() const { return atlases.size() == ATLAS_NAMES.size(); }

    void loaded(std::string_view name, std::optional<engine::TextureAtlas> atlas) {
        if (!atlas) return AppShell::main().showError("contentFailed");
        atlases[name] = std::move(*atlas);
        for (; _points < START_UP_POINTS * atlases.size() / ATLAS_NAMES.size(); ++_points) AppShell::main().check();
        if (isComplete()) std::exchange(_done, nullptr)();
    }

    std::function<void()> _done;
    std::vector<platform::Handle> _loads;
    size_t _points = 0;
};

std::shared_ptr<engine::Image> namedImage(const engine::Texture& texture, std::string_view name) {
    if (!texture) reportMissing("picture", name);
    auto image = std::make_shared<engine::Image>(texture);
    image->setName(std::string(name));
    return image;
}

}  // namespace

void Assets::init(std::function<void()> done) {
    Store::getInstance().init(std::move(done));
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
