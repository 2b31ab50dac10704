/*
 * Sends the three selectors' values to the server and lays the players it returns out as pages of
 * cards. `showResults` is the one place that replaces `_results`, both when the dialog opens and
 * when an answer arrives; the list then builds its pages through `makePage` and fills them through
 * `fillPage`. A reply to a challenge alters the stored result first and then sets the list's count
 * again. The arrows and the player's swipes move the same list, so `turnPage` has to settle which
 * page it counts from.
 */
#include "game/popup/SearchPopup.h"

#include <algorithm>

#include "engine/Timers.h"
#include "game/connection/MessageFactory.h"
#include "game/popup/DialogFactories.h"
#include "game/ui/RowList.h"

namespace game {
namespace {

// The index of a band is what gets sent, not its text, so the order matters.
constexpr SearchBox::Bands AGE_BANDS{"0-19", "20-29", "30-39", "40-49", "50-99"};
constexpr SearchBox::Bands LEVEL_BANDS{"0-5", "5-14", "15-29", "30-39", "40-99"};

constexpr size_t CARDS_PER_COLUMN = 3;
constexpr size_t COLUMNS_PER_PAGE = 2;
constexpr size_t CARDS_PER_PAGE = CARDS_PER_COLUMN * COLUMNS_PER_PAGE;
constexpr float COLUMN_GAP = 10;
constexpr float CARD_GAP = 5;
/// Room for the cards' shadows inside the list's clip.
constexpr engine::Point PAGE_MARGIN{COLUMN_GAP / 2, CARD_GAP};
constexpr platform::Milliseconds TURN_TIME = 400;

}  // namespace

DialogPtr<SearchArgs> makeDialog(const SearchArgs&) {
    return std::make_shared<SearchPopup>();
}

SearchPopup::SearchPopup()
    : Dialog("Popup3", "Search_Popup"),
      _ageBox(*this, {"Age_Holder", "Arrow_Left", "Arrow_Right"}, AGE_BANDS),
      _levelBox(*this, {"Level_Holder", "Arrow_Orange_L", "Arrow_Orange_R"}, LEVEL_BANDS),
      _genderBox(*this) {
    // The list is sized by the card and the arrows, so they come first, whatever the order of the declarations.
    _cardPattern = takeGroup("Search_Person");
    _leftArrow = &button("Arrow_Big_Left", [this] { turnPage(-1); });
    _rightArrow = &button("Arrow_Big_Right", [this] { turnPage(1); });
    _notFoundText =
        &label("Not_Found_Holder", "searchResultNotFound", {.size = 22, .color = INK, .vAlign = engine::VAlign::TOP});
    // `buildList` reads `_cardPattern` and `_leftArrow`, so both must be set by now.
    _list = &buildList();
    label("Title", "search", {.size = 35});
    const TextLook heading{.size = 20, .color = INK};
    label("Age_Title", "age", heading);
    label("Level_Title", "level", heading);
    label("Gender_Title", "gender", heading);
    button("Search_Button", "search", [this] { search(); }, {.marginX = 10, .size = 26});
    button("Close", [this] { close(); });
    _notFoundText->setVisible(false);
}

RowList& SearchPopup::buildList() {
    const engine::Point corner = _cardPattern->position() - PAGE_MARGIN;
    // The width covers two cards, the gap between them and half a gap at either side. With cards
    // 200 wide that is 2 * (200 + 10) = 420, or 5 + 200 + 10 + 200 + 5. The height reaches down to
    // the top of the arrows.
    const engine::Size page{COLUMNS_PER_PAGE * (_cardPattern->box().width + COLUMN_GAP),
                            _leftArrow->corner().y - corner.y};
    // To the list, a whole page is one row, so its counts are pages and not players.
    auto& list = add<RowList>(
        page, engine::ScrollDirection::HORIZONTAL, page.width, 0.0F, [this] { return makePage(); },
        [this](engine::Node& shown, size_t number) { fillPage(shown, number); });
    list.setName("Results");
    list.setPosition(corner);
    list.setSnapToPages(true);
    return list;
}

std::shared_ptr<engine::Node> SearchPopup::makePage() const {
    const engine::Size card = _cardPattern->box();
    auto page = std::make_shared<engine::Node>();
    // Cards are added column by column: 0 to 2 go down the left side and 3 to 5 down the right.
    // `fillPage` hands out results in this same order.
    for (size_t column = 0; column < COLUMNS_PER_PAGE; ++column) {
        for (size_t row = 0; row < CARDS_PER_COLUMN; ++row) {
            const engine::Point place{static_cast<float>(column) * (card.width + COLUMN_GAP),
                                      static_cast<float>(row) * (card.height + CARD_GAP)};
            page->add<SearchPerson>(*_cardPattern).setPosition(PAGE_MARGIN + place);
        }
    }
    return page;
}

void SearchPopup::fillPage(engine::Node& page, size_t number) const {
    size_t position = number * CARDS_PER_PAGE;
    // With 8 results, page 1 starts at position 6: its first two cards show results 6 and 7, and
    // the other four are hidden. The cast below holds because `makePage` adds nothing but
    // `SearchPerson` cards.
    for (const auto& card : page.children()) {
        card->setVisible(position < _results.size());
        if (card->visible()) static_cast<SearchPerson&>(*card).update(_results[position]);
        ++position;
    }
}

void SearchPopup::update(const SearchArgs&) {
    showResults({});
}

void SearchPopup::search() {
    // The old cards stay until the answer comes; just the notice goes at once.
    _notFoundText->setVisible(false);
    MessageFactory::prepareAndSend(MessageFactory::SEARCH, _ageBox.getParameter(), _levelBox.getParameter(),
                                   _genderBox.getParameter());
}

void SearchPopup::applyMessage(const SearchResultsMessage& results) {
    showResults(results.rows);
    _notFoundText->setVisible(results.rows.empty());
}

void SearchPopup::applyMessage(const ChallengeReplyMessage& reply) {
    for (SearchResult& result : _results) {
        if (result.player.pid == reply.pid) result.challengeSent = reply.success;
    }
    _list->setCount(pageCount());
}

void SearchPopup::showResults(const std::vector<PlayerSummary>& players) {
    // Emptied first, so that going back to the start fills no card and loads no picture in vain.
    _list->setCount(0);
    _list->scrollToPage(0);
    // Forgets a turn still under way, so that the next arrow press starts from the page in view
    // and not from a page of the old results.
    _turning.reset();

    _results.clear();
    for (const PlayerSummary& player : players) _results.push_back({.player = player});
    _list->setCount(pageCount());
    _leftArrow->setVisible(pageCount() > 1);
    _rightArrow->setVisible(pageCount() > 1);
    image("Search_Emblem").setVisible(_results.empty());
}

void SearchPopup::turnPage(int by) {
    // Quick presses add up; otherwise the page in view counts, for the player may have swiped to it.
    if (!_turning) _currentPage = _list->currentPage();
    // `std::clamp` needs an upper bound of at least 0, which is why `showResults` hides the arrows
    // unless there is more than one page.
    _currentPage = std::clamp(_currentPage + by, 0, _list->pageCount() - 1);
    _list->scrollToPage(_currentPage, TURN_TIME);
    // A further press replaces the handle and so restarts the wait. Two quick presses on page 0
    // aim at page 1 and then at page 2, even if the list has barely moved.
    _turning = engine::after(TURN_TIME, [this] { _turning.reset(); });
}

size_t SearchPopup::pageCount() const {
    // Rounds up: 6 results give 11 / 6 = 1 page, 7 give 12 / 6 = 2, and none give 5 / 6 = 0.
    return (_results.size() + CARDS_PER_PAGE - 1) / CARDS_PER_PAGE;
}

}  // namespace game
