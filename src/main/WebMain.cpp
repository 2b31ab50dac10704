/*
 * Hands the game's launch function to the browser platform to run.
 */
#include "game/app/Launch.h"
#include "platform/web/WebPlatform.h"

int main() {
    platform::runInBrowser(game::launch);
}
