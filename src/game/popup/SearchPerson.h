#pragma once

#include <optional>

#include "game/human/PlayerRecord.h"
#include "game/ui/View.h"

namespace game {

/// One player that the search has found, and what has become of a challenge to them.
struct SearchResult {
    PlayerSummary player;
    std::optional<bool> challengeSent;  ///< False: it was rejected.
};

/// One card of the search's results.
class SearchPerson : public View {
public:
    explicit SearchPerson(const View& pattern);

    void update(const SearchResult& result);

private:
    void openProfile() const;

    PlayerSummary _player;
    PictureSlot* _picture = nullptr;
    Button* _challengeButton = nullptr;
    engine::TextField* _nameText = nullptr;
    engine::TextField* _levelText = nullptr;
    engine::TextField* _infoText = nullptr;
};

}  // namespace game
