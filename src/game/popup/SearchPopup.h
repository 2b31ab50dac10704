#pragma once

#include <vector>

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"
#include "game/popup/SearchBox.h"
#include "game/popup/SearchPerson.h"

namespace game {

class RowList;

/// Looks for players by age, level and gender, and shows them as cards, six to a page.
class SearchPopup : public Dialog<SearchArgs>,
                    public Receiver<SearchResultsMessage>,
                    public Receiver<ChallengeReplyMessage> {
public:
    SearchPopup();

    /// Clears the results; the selectors stay as they were left.
    void update(const SearchArgs& args) override;
    void applyMessage(const SearchResultsMessage& results) override;
    void applyMessage(const ChallengeReplyMessage& reply) override;

private:
    RowList& buildList();
    std::shared_ptr<engine::Node> makePage() const;
    void fillPage(engine::Node& page, size_t number) const;
    void search();
    void showResults(const std::vector<PlayerSummary>& players);
    void turnPage(int by);
    size_t pageCount() const;

    std::shared_ptr<View> _cardPattern;
    SearchBox _ageBox;
    SearchBox _levelBox;
    SearchBox _genderBox;
    Button* _leftArrow = nullptr;
    Button* _rightArrow = nullptr;
    engine::TextField* _notFoundText = nullptr;
    RowList* _list = nullptr;
    std::vector<SearchResult> _results;
    int _currentPage = 0;
    platform::Handle _turning;  ///< Held while an arrow's scroll is on its way to `_currentPage`.
};

}  // namespace game
