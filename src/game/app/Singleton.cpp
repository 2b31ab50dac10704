/*
 * Keeps clean-ups as a stack and runs the newest first.
 */
#include "game/app/Singleton.h"

#include <vector>

namespace game {
namespace {

std::vector<std::function<void()>> cleanUps;

}  // namespace

void atShutdown(std::function<void()> cleanUp) {
    cleanUps.push_back(std::move(cleanUp));
}

void shutDown() {
    while (!cleanUps.empty()) {
        // Removed before it runs, so the loop also picks up clean-ups added meanwhile.
        const auto cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        cleanUp();
    }
}

}  // namespace game
