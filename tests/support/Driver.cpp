#include "support/Driver.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "game/app/AppShell.h"
#include "game/app/Config.h"
#include "game/app/Game.h"
#include "game/popup/PopupManager.h"
#include "game/popup/WarningPopup.h"
#include "platform/Guard.h"
#include "support/Files.h"
#include "support/PixelPlatform.h"
#include "support/Sight.h"

namespace support {
namespace {

using Phase = FakePlatform::Phase;

[[noreturn]] void fail(std::string_view subject, std::string_view trouble) {
    throw std::runtime_error("\"" + std::string(subject) + "\" " + std::string(trouble));
}

// Keeps the order of the list, so the first reachable node wins. The answer is null when none can
// be reached, and for an empty list.
const engine::Node* firstWithinReach(const std::vector<engine::Node*>& nodes) {
    const auto found = std::find_if(nodes.begin(), nodes.end(), [](auto* node) { return sight::reach(*node); });
    return found == nodes.end() ? nullptr : *found;
}

// Unset fields keep the account's own values: with only `money` = 400, gold becomes 400 while zuz
// and level stay. `edit` runs last and so can override the other three.
void apply(const AccountSetup& setup, standin::Account& account) {
    account.gold = setup.money.value_or(account.gold);
    account.zuz = setup.zuz.value_or(account.zuz);
    account.level = setup.level.value_or(account.level);
    if (setup.edit) setup.edit(account);
}

}  // namespace

// Both listeners capture `this`. Their handles are still held while the destructor runs `end`, so
// faults raised during that teardown have a list to go to.
Driver::Driver()
    : _faultListener(platform::faults().connect([this](std::string_view fault) { _faults.emplace_back(fault); })),
      _missingTextListener(game::Language::missingTexts().connect(
          [this](std::string_view key) { _faults.push_back("there is no text \"" + std::string(key) + "\""); })) {}

Driver::~Driver() {
    end();
}

// The client goes first because it runs on the rest, and the platform last because the world and
// the peer were built on a reference to it. Pointers that are already empty do no harm, so this
// may run before the first `prepare`.
void Driver::end() {
    _client.reset();
    _world.reset();
    _server.reset();
    _platform.reset();
}

void Driver::prepare(ClientSetup setup) {
    end();
    // From here on only `_setup` holds the values, since `setup` has been moved from.
    _setup = std::move(setup);
    const platform::PixelSize usualSize = _setup.page ? platform::PixelSize{960, 800} : FakeSetup{}.size;
    const FakeSetup fake{_setup.size.value_or(usualSize), _setup.page, _setup.device, _setup.seed};
    _platform = _setup.pixels ? std::make_unique<PixelPlatform>(fake) : std::make_unique<FakePlatform>(fake);
    // Stored before any launch, so the client finds the choice when it starts. Without a language
    // the options stay untouched.
    if (_setup.language) _platform->options().values = {{"init", "1"}, {"language", std::to_string(*_setup.language)}};
    _world = std::make_unique<LocalWorld>(*_platform, _setup.standIn);
    _server = std::make_unique<ScriptedPeer>(*_platform);
}

void Driver::launch() {
    FakePlatform& outside = platform();
    // Assignment alone would start the new client while the old one still lived. The platform, the
    // world and the peer stay, so a second launch meets the same surroundings.
    _client.reset();
    _client = game::launch(defaultSettings());
    outside.advance(2 * FakeWindow::FRAME_TIME);
}

void Driver::logIn(const AccountSetup& account) {
    // Registered before the launch and the login, so that it is in place when the account is made.
    // The lambda copies `account` and doesn't depend on the caller's temporary.
    control().editNewAccounts([account](standin::Account& made) { apply(account, made); });
    FakePage* page = platform().page();
    // `try_emplace` leaves a "getSession" that the test has already installed.
    if (page) page->functions.try_emplace("getSession", [](const auto&) { return R"({"accessToken":"page-token"})"; });
    if (!_client) launch();

    if (!page) {
        tap("GuestButton");
    } else if (game::Config::PLATFORM == game::Config::FACEBOOK) {
        page->callBack("facebook_init");
    } else if (game::Config::PLATFORM == game::Config::VANT) {
        page->callBack("setVant", {"player", "secret"});
    }
    awaitLobby();
    if (page) {
        // The invitation may come after the lobby. Closing without waiting could let it open
        // later, on top of what the test wants to touch.
        waitUntil([this] { return isOpen(game::PopupId::MOBILE); }, "the invitation to the apps");
        game::popupManager().closePopups({game::PopupId::MOBILE});
    }
}

void Driver::awaitLobby() {
    if (platform().advanceUntil([] { return game::AppShell::started; })) return;
    std::string trouble = "is where start-up stays";
    // The faults are copied into the message and not taken, so `takeFaults` still returns them.
    for (const std::string& fault : _faults) trouble += "; " + fault;
    fail(status(), trouble);
}

FakePlatform& Driver::platform() {
    if (!_platform) prepare();
    return *_platform;
}

LocalWorld& Driver::world() {
    // Called for its side effect: `prepare` makes the world and the peer along with the platform.
    platform();
    return *_world;
}

ScriptedPeer& Driver::server() {
    platform();
    return *_server;
}

void Driver::waitUntil(const std::function<bool()>& condition, std::string_view what, platform::Milliseconds limit) {
    if (!platform().advanceUntil(condition, limit)) fail(what, "did not come");
}

void Driver::tap(std::string_view path) {
    const engine::Node* target = firstWithinReach(sight::named(path));
    // With nothing in reach, the first shown node goes on to the other `tap`, whose error names
    // what covers it. With nothing shown at all, `node` throws instead.
    tap(target ? *target : node(path));
}

void Driver::tap(const engine::Node& target) {
    if (const auto point = sight::reach(target)) return platform().tap(point->x, point->y);
    // Only for the message: asks what a touch at the middle of the target would hit.
    const engine::Node* cover = engine::Engine::current().hitTest(target.globalBounds().center());
    fail(sight::pathOf(target),
         cover ? "is out of reach; the touch goes to " + sight::pathOf(*cover) : "is out of reach");
}

void Driver::tapLabel(std::string_view label) {
    std::vector<engine::Node*> buttons = sight::shownNodes();
    // A button stays if one of the texts below it equals the label exactly; a part of a text isn't
    // enough.
    std::erase_if(buttons, [label](const engine::Node* node) {
        if (!dynamic_cast<const game::Button*>(node)) return true;
        const std::vector<std::string> labels = sight::textsOf(sight::shownBelow(*node));
        return std::find(labels.begin(), labels.end(), label) == labels.end();
    });
    if (buttons.empty()) fail(label, "is on no visible button");
    const engine::Node* target = firstWithinReach(buttons);
    tap(target ? *target : *buttons.front());
}

bool Driver::canTap(std::string_view path) const {
    return firstWithinReach(sight::named(path)) != nullptr;
}

void Driver::drag(std::string_view path, engine::Point distance) {
    constexpr int STEPS = 10;
    // Takes the first shown node of the path only. Unlike `tap`, it doesn't go on to a later one
    // that is in reach.
    const std::optional<engine::Point> from = sight::reach(node(path));
    if (!from) fail(path, "is out of reach");
    // Design units become pixels here, split evenly over the moves: 100 units at 1.5 pixels per
    // unit make ten steps of 15 pixels.
    const engine::Point step = distance * (game::Config::pixelsPerUnit() / STEPS);
    engine::Point at = *from;
    platform().pointer(Phase::DOWN, at.x, at.y);
    for (int count = 0; count < STEPS; ++count) {
        at = at + step;
        wait(FakeWindow::FRAME_TIME);
        platform().pointer(Phase::MOVE, at.x, at.y);
    }
    // The finger rests before it lifts, so that nothing is flung.
    wait(200);
    platform().pointer(Phase::UP, at.x, at.y);
}

engine::Node& Driver::node(std::string_view path, size_t index) const {
    const std::vector<engine::Node*> found = sight::named(path);
    if (index >= found.size()) fail(path, "is shown " + std::to_string(found.size()) + " times");
    return *found[index];
}

size_t Driver::count(std::string_view path) const {
    return sight::named(path).size();
}

std::vector<std::string> Driver::texts() const {
    return sight::textsOf(sight::shownNodes());
}

std::vector<std::string> Driver::texts(std::string_view path, size_t index) const {
    return sight::textsOf(sight::shownBelow(node(path, index)));
}

bool Driver::shows(std::string_view part) const {
    const std::vector<std::string> all = texts();
    return std::any_of(all.begin(), all.end(), [part](const auto& text) { return text.find(part) != text.npos; });
}

std::string Driver::warning() const {
    if (!isOpen(game::PopupId::WARNING)) return {};
    // `isOpen` has just shown that the instance exists, so the pointer isn't null.
    return static_cast<game::WarningPopup*>(game::popupManager().instance(game::PopupId::WARNING))->message();
}

std::vector<std::string> Driver::toasts() const {
    std::vector<std::string> found;
    // Runs from the last node to the first: three boxes are read as 2, 1, 0, and none ends the
    // loop at once. A box without any text makes `at` throw.
    for (size_t index = count("InfoBox"); index-- > 0;) found.push_back(texts("InfoBox", index).at(0));
    return found;
}

std::string Driver::status() const {
    const std::vector<std::string> found = sight::textsOf(sight::named("Splash/Status"));
    return found.empty() ? "" : found.front();
}

bool Driver::isOpen(game::PopupId id) const {
    // The popup manager is asked only once a game exists, so this can be called before the launch
    // and then answers false.
    const game::PopupClass* dialog = game::Game::exists() ? game::popupManager().instance(id) : nullptr;
    return dialog && dialog->isOpen();
}

std::string Driver::text(std::string_view key) {
    if (!game::Language::hasText(key)) fail(key, "has no text");
    return game::Language::getText(key);
}

}  // namespace support
