/*
 * Opens with an empty list and buttons to the community page, then fills itself in steps: the
 * constructor starts the download of the picture for the current language, loadRegionList()
 * fetches the list of regions within it, and completeHandler() builds the pages from both. Each
 * step starts only when the one before has succeeded, and the scroll arrows stay hidden until the
 * last.
 */
#include "game/popup/HelpPopup.h"

#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "game/app/Language.h"
#include "game/popup/DialogFactories.h"
#include "game/popup/HelpPages.h"
#include "game/util/Browser.h"
#include "game/util/FileSource.h"

namespace game {
namespace {

constexpr engine::Rect LIST{50, 130, 630, 330};
constexpr float SCROLL_STEP = 60;
constexpr platform::Milliseconds SCROLL_TIME = 400;

FileSource helpFiles() {
    return contentServer(Config::versionQuery());
}

// Outside the Russian edition there is one community; within it the platform decides between two.
void toPage() {
    const DeploymentSettings& settings = Config::settings();
    if (!Config::IS_RUSSIA) return openInBrowser(settings.facebookCommunity);
    openInBrowser(Config::PLATFORM == Config::OD ? settings.okCommunity : settings.vkCommunity);
}

}  // namespace

DialogPtr<HelpArgs> makeDialog(const HelpArgs&) {
    return std::make_shared<HelpPopup>();
}

HelpPopup::HelpPopup()
    : Dialog("Popup", "Help_Popup"), _list(add<engine::ScrollView>(LIST.size(), engine::ScrollDirection::VERTICAL)) {
    _list.setName("Pages");
    _list.setPosition(LIST.origin());
    label({50, 48, 630, 40}, "help", {.size = 35, .color = TITLE_GOLD});
    button("Community", "community", toPage, {.color = TITLE_GOLD, .marginX = 8, .size = 18});
    button("Rules", "rules", toPage, {.color = TITLE_GOLD, .marginX = 10, .size = 18});
    button("Orange_Button", "ok", [this] { close(); });
    button("Close", [this] { close(); });
    image("Scroll_Left").setVisible(false);
    image("Scroll_Right").setVisible(false);

    // The dialog and its pages are kept, their picture only while it shows.
    _textureLoad =
        loadPicture(helpFiles(), "media/help/Help_" + std::to_string(Language::langID()) + ".webp",
                    [this](const engine::Texture& texture) { loadRegionList(texture); }, {.reloadable = true});
}

void HelpPopup::loadRegionList(const engine::Texture& texture) {
    if (!texture) return;
    // The texture is copied into the callback, because the argument may be gone when the answer
    // comes. A failed download is parsed as an empty list, and without an atlas no pages are
    // added.
    _regionListLoad = helpFiles()("media/help/Help.xml", [this, texture](const std::optional<platform::Bytes>& list) {
        if (const auto atlas = engine::TextureAtlas::parse(texture, list.value_or(""))) completeHandler(*atlas);
    });
}

void HelpPopup::completeHandler(const engine::TextureAtlas& atlas) {
    _list.append(std::make_shared<HelpPages>(atlas, LIST.width));
    // Despite their names the arrows move the list vertically, 60 a press: a negative distance
    // goes back towards the start.
    showArrow("Scroll_Left", -SCROLL_STEP);
    showArrow("Scroll_Right", SCROLL_STEP);
}

void HelpPopup::showArrow(std::string_view name, float distance) {
    image(name).setVisible(true);
    button(name, [this, distance] { _list.scrollBy({0, distance}, SCROLL_TIME); });
}

}  // namespace game
