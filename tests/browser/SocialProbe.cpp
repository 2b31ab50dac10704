// The whole game, which also lets the page say what is posted and opened: `brindel.tryInvite(text)`,
// `brindel.tryPost(x, y)` and `brindel.tryOpen(address)`.

#include "game/app/Launch.h"
#include "game/helper/FacebookHelper.h"
#include "game/helper/PostHelper.h"
#include "game/integration/IntegrationProxy.h"
#include "game/util/Browser.h"
#include "platform/Platform.h"
#include "platform/web/WebPlatform.h"

namespace {

using Arguments = platform::PageBridge::Arguments;

// With an adapter, the text goes to its network. Without one, the Facebook helper invites, and the
// text is not used.
void invite(const Arguments& values) {
    if (game::IDataAdapter* adapter = game::IntegrationProxy::adapter()) {
        adapter->InviteFriends(values.at(0));
    } else {
        game::FacebookHelper::getInstance().invite();
    }
}

// Both values are handed on as the page gave them, so the call needs two arguments.
void post(const Arguments& values) {
    game::PostHelper::show(std::string(game::PostHelper::MARS), values.at(0), values.at(1));
}

// The order of the members matters: the game is launched before the callbacks are lent, and on
// destruction the handles go before the game does.
struct SocialProbe {
    explicit SocialProbe(std::string_view settings) : running(game::launch(settings)) {}

    std::unique_ptr<game::Running> running;
    platform::Handle inviting = platform::current().page()->addCallback("tryInvite", invite);
    platform::Handle posting = platform::current().page()->addCallback("tryPost", post);
    platform::Handle opening = platform::current().page()->addCallback(
        "tryOpen", [](const Arguments& values) { game::openInBrowser(values.at(0)); });
};

}  // namespace

int main() {
    // The settings text that the platform hands over goes to the game's launch unchanged.
    platform::runInBrowser([](std::string_view settings) { return std::make_shared<SocialProbe>(settings); });
}
