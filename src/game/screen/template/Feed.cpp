#include "game/screen/template/Feed.h"

#include "game/human/Players.h"
#include "game/popup/PopupManager.h"
#include "game/util/Library.h"

namespace game {
namespace {

/// The parameters are escaped values separated by "|"; a first one like "z7" names a zone.
std::string newsLine(const FeedRow& entry) {
    const std::string_view parameters = entry.parameters;
    const size_t bar = parameters.find('|');
    const std::string_view first = parameters.substr(0, bar);
    const std::string_view rest = bar == std::string_view::npos ? "" : parameters.substr(bar + 1);
    return Language::fill(Language::getNewsDescription(entry.feedType),
                          first.starts_with('z') ? Language::getZoneTitle(first.substr(1)) : decodedName(first),
                          decodedName(rest.substr(0, rest.find('|'))));
}

}  // namespace

Feed::Feed(const engine::Image& background) : View("Feed") {
    engine::Image& plate = add<engine::Image>(background.texture());
    plate.setSize(background.size());
    plate.setName(background.name());
    _picture = &add<PictureSlot>(engine::Size{50, 50});
    _picture->setPosition(9, 11);
    TextLook look{.size = 15,
                  .color = engine::BLACK,
                  .align = Library::leading(),
                  .vAlign = engine::VAlign::TOP,
                  .oneLine = true};
    _nameText = &text({70, 2, 128, 20}, "", look);
    look.size = 13;
    look.font = Fonts::MyriadProSemiBold;
    look.oneLine = false;
    _newsText = &text({70, 21, 128, 52}, "", look);

    setHandCursor(true);
    setHitArea(localBounds());
    hold(onPress([this] {
        ProfileArgs card = profileOf(_entry);
        card.name = _nameText->text();
        popupManager().openPopup(card);
    }));
    hold(Language::registerClass(*this));
}

void Feed::update(const FeedRow& entry) {
    _entry = entry;
    _nameText->setText(entry.name.empty() ? Language::getText("guest") : shortName(decodedName(entry.name)));
    _picture->show(entry, true);
    changeLanguage();
}

void Feed::changeLanguage() {
    _newsText->setText(newsLine(_entry));
}

}  // namespace game
