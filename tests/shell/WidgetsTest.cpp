/*
 * Puts single widgets into the running client and measures them: buttons and their labels,
 * layouts, the busy overlay, the countdown and the finder of visual flaws. Most tests place a
 * button over a plain quad called "Probe", send it touches or a change of language, and read back
 * its size, style or number of presses. Those concerned with time let simulated seconds pass and
 * count what is left to see.
 */
#include "engine/Quad.h"
#include "game/app/Layout.h"
#include "game/ui/RoundButton.h"
#include "game/util/Countdown.h"
#include "shell/ShellTest.h"
#include "support/Sight.h"

namespace {

using namespace game;
using namespace testing;
using Phase = support::FakePlatform::Phase;

class Widgets : public ShellTest {
protected:
    // Lays a quad 200 wide at (100, 200) and makes a button over it that counts its presses. The
    // scene owns the button, so the reference holds only until it is removed.
    template <class Kind = Button>
    Kind& addButton(float height, std::string_view key, const LabelLook& look = {}) {
        auto& face = root().add<engine::Quad>(200.0F, height);
        face.setName("Probe");
        face.setPosition(100, 200);
        return Button::over<Kind>(
            face, key, [this] { ++_presses; }, look);
    }

    int _presses = 0;
};

TEST_F(Widgets, AButtonShrinksUnderTheFingerAndActsWhereverTheTouchEnds) {
    logIn();
    Button& button = addButton(60, "ok");
    EXPECT_EQ(button.display().boundsIn(root()), (engine::Rect{100, 200, 200, 60}));
    // This does not keep the button from taking touches: the presses counted below come after it.
    button.setActive(false);

    const engine::Point middle = button.globalBounds().center();
    platform().pointer(Phase::DOWN, middle.x, middle.y);
    EXPECT_FLOAT_EQ(button.scaleX(), 0.9F);
    // Leaving the button restores its size without ending the touch, so the release far outside
    // still counts as a press. A cancelled touch does not.
    platform().pointer(Phase::MOVE, 5, 900);
    EXPECT_FLOAT_EQ(button.scaleX(), 1);
    EXPECT_EQ(_presses, 0);
    platform().pointer(Phase::UP, 5, 900);
    EXPECT_EQ(_presses, 1);

    platform().pointer(Phase::DOWN, middle.x, middle.y);
    platform().pointer(Phase::CANCEL, middle.x, middle.y);
    EXPECT_EQ(_presses, 1);

    // Without its picture the button keeps its touch area.
    button.removeImage();
    tap("Probe");
    EXPECT_EQ(_presses, 2);

    // The action removes the very button that is calling it, which must survive until the call
    // returns.
    button.setAction([&button] { button.removeFromParent(); });
    tap("Probe");
    EXPECT_FALSE(isShown("Probe"));
}

TEST_F(Widgets, OnlyAPageMakesButtonsGlowUnderTheMouse) {
    for (const bool inPage : {false, true}) {
        prepare({.page = inPage ? std::optional(support::PageParameters{}) : std::nullopt});
        logIn();
        Button& button = addButton(60, "ok");
        const engine::Point middle = button.globalBounds().center();
        platform().pointer(Phase::HOVER, middle.x, middle.y);
        EXPECT_EQ(button.display().hasGlow(), inPage);
        platform().pointer(Phase::HOVER, 1, 1);
        EXPECT_FALSE(button.display().hasGlow());
    }
}

TEST_F(Widgets, LabelsAreSizedByThePictureAndTheScript) {
    logIn();
    // The sizes fit 0.6 of the height with a limit of 30: 20 gives 12, while 60 would give 36 and
    // gets 30. A size in the look overrides this, and a round button has a smaller one.
    EXPECT_EQ(addButton(60, "ok").label().style().size, 30);
    EXPECT_EQ(addButton(20, "ok").label().style().size, 12);
    EXPECT_EQ(addButton(60, "ok", {.size = 10}).label().style().size, 10);
    EXPECT_EQ(addButton<RoundButton>(30, "ok").label().style().size, 7);

    Language::setLanguage(Language::ARABIC);
    EXPECT_EQ(addButton(30, "ok").label().style().size, 18);
    const engine::TextStyle style = addButton(90, "ok").label().style();
    EXPECT_EQ(style.size, 30);
    EXPECT_EQ(style.font, Fonts::MyriadProSemiBold_Ar);
    EXPECT_TRUE(style.rightToLeft);
}

TEST_F(Widgets, ATextFollowsItsLatestKeyAndItsRegistrationEndsWithIt) {
    logIn();
    Button& button = addButton(60, "leave");
    button.changeText("resign");
    // Held weakly, so that the test itself does not keep the label alive. A registration that did
    // would show here.
    const std::weak_ptr<engine::Node> dropped = addButton(60, "ok").label().weak_from_this();
    dropped.lock()->parent()->removeFromParent();
    platform().settle();
    EXPECT_TRUE(dropped.expired());

    Language::changeLanguage(Language::RUSSIAN);
    EXPECT_EQ(button.label().text(), text("resign"));
}

TEST_F(Widgets, LayoutsBuildImagesGroupsAndHoldersAndReportWhatIsMissing) {
    logIn();
    View lobby("Room_Screen", "");
    View& header = lobby.group("Header");
    EXPECT_EQ(Layout::getChild("Settings", header), nullptr);
    EXPECT_EQ(Layout::getSprite("Logo", header), nullptr);
    EXPECT_THAT(header.group("Image_Holder").children(), IsEmpty());

    const std::shared_ptr<View> pattern = lobby.takeGroup("Game_Line");
    // Measured before the wide text is added. The copy must have these bounds, as it is made from
    // the layout and not from what was put into the pattern since.
    const engine::Rect patternBounds = pattern->bounds();
    pattern->text({0, 0, 9000, 10}, "not copied");
    View& row = lobby.addCopy(*pattern);
    EXPECT_EQ(row.bounds(), patternBounds);
    EXPECT_EQ(row.group("First_Image_Holder").box(), pattern->group("First_Image_Holder").box());

    lobby.button("Nowhere", [] {});
    // Only the button without a place is reported; the lookups above that found nothing left no
    // fault behind.
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(Widgets, TheBusyOverlayBlocksEveryTouchAndStartsAgainFromAFullRing) {
    const auto dots = [this] { return support::sight::shownBelow(node("Loading_Layer")).size(); };
    logIn();
    root().setLoading();
    // Calls are not counted: a single removeLoading further down lifts the overlay again.
    root().setLoading();
    const size_t full = dots();
    EXPECT_FALSE(canTap("Settings_Button"));
    // At 30 frames a second this is 32.5 frames, the half keeping clear of a frame's edge. One dot
    // goes every two frames, 16 so far; in the next 16 frames 8 come back.
    wait(32.5 * 1000 / 30);
    EXPECT_EQ(dots(), full - 16);
    wait(16.0 * 1000 / 30);
    EXPECT_EQ(dots(), full - 8);

    root().removeLoading();
    EXPECT_TRUE(canTap("Settings_Button"));
    root().setLoading();
    EXPECT_EQ(dots(), full);
}

TEST_F(Widgets, ACountdownShowsEverySecondAndMayBeRestartedFromItsEnd) {
    launch();
    Countdown countdown;
    std::string shown;
    const auto show = [&](int left) { shown += std::to_string(left); };
    // The end callback restarts the countdown that is calling it. Zero is shown before the end is
    // reported, so 3 2 1 0 is followed by 1 0 and the full stop.
    countdown.start(3, show, [&] { countdown.start(1, show, [&] { shown += "."; }); });
    wait(10'000);
    EXPECT_EQ(shown, "321010.");
    EXPECT_FALSE(countdown.isRunning());
}

TEST_F(Widgets, TheGallerysEyeCatchesCrampedTextsEmptyPicturesAndStrayButtons) {
    launch();
    EXPECT_THAT(support::sight::flaws(), IsEmpty());
    logIn();
    // Clears away the lobby and the header, so that only the flaws planted below are found.
    root().switchScreen(Game::NO_SCREEN);
    root().child("Header")->setVisible(false);
    View& view = root().add<View>("Probe");
    // One flaw of each kind: this text is cut off, the image has no picture, the long word must be
    // shrunk to fit 120, and the button lies outside.
    view.text({0, 0, 20, 10}, "far too long for this box");
    view.add<engine::Image>();
    engine::TextStyle large;
    large.size = 20;
    view.add<engine::TextField>(engine::Size{120, 30}, "twentylettersinaword", large).setY(100);
    addButton(60, "").setCorner(900, 0);
    EXPECT_THAT(support::sight::flaws(), UnorderedElementsAre(HasSubstr("cut off"), HasSubstr("missing"),
                                                              HasSubstr("is shrunk"), HasSubstr("outside")));
}

}  // namespace
