/*
 * Turns the skins into jobs, one for each skin, plus one for the marks, which do not depend on a
 * skin. A skin's job builds one board and draws its case once, for both the game's atlas and the
 * market picture.
 */
#include "props/Jobs.h"
#include "props/board/Board.h"
#include "props/board/Checker.h"
#include "props/draw/Publish.h"

namespace art::props {
namespace {

void publishSkin(Output& output, const Skin& skin, const Path& root) {
    const Board board(skin, root);
    const Sketch emptyCase = board.drawCase();
    publishAtlas(output, "media/backgammon/" + skin.name,
                 {{"Backgammon", emptyCase},
                  {"MyChecker", board.drawChecker(true)},
                  {"OpponentChecker", board.drawChecker(false)},
                  {"MyCollectedChecker", board.drawCollected(true)},
                  {"OpponentCollectedChecker", board.drawCollected(false)}});

    Sketch picture(MARKET_WIDTH, MARKET_HEIGHT);
    // The added 24 units make the scaled case narrower than the picture, which leaves a margin at
    // the sides.
    picture.place(board.setUp(emptyCase), picture.centre(), MARKET_WIDTH / (emptyCase.width() + 24));
    publishRegions(output, {{"market/backgammon/" + skin.name, picture}});
}

void publishMarks(Output& output) {
    publishRegions(output, {{"Glow", drawGlow()}, {"Hint", drawHint()}, {"FakeChecker", drawGhost()}});
}

}  // namespace

void addBoardJobs(std::vector<Job>& jobs, const Path& root) {
    const std::vector<Path> sources{"props/Jobs.h", "props/draw", "props/board"};
    for (const Skin& skin : skins()) {
        // The job runs later: `root` is copied into it, but `skin` is a reference, so the list
        // from `skins()` must stay alive and unmoved.
        jobs.push_back({"skin " + skin.name, sources, "Collection",
                        [&skin, root](Output& output) { publishSkin(output, skin, root); }});
    }
    jobs.push_back({"checker marks", sources, "Collection", publishMarks});
}

}  // namespace art::props
