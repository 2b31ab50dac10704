/*
 * Hands each request to the scheduler of the engine that is current at the time of the call.
 */
#include "engine/Timers.h"

#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace engine {

Milliseconds now() {
    return Engine::current().scheduler().now();
}

Handle after(Milliseconds delay, std::function<void()> callback) {
    return Engine::current().scheduler().addTimer(delay, false, std::move(callback));
}

Handle every(Milliseconds period, std::function<void()> callback) {
    return Engine::current().scheduler().addTimer(period, true, std::move(callback));
}

Handle eachFrame(std::function<void(Milliseconds)> callback) {
    return Engine::current().scheduler().addTicker([callback = std::move(callback)](Milliseconds elapsed) {
        callback(elapsed);
        // The ticker goes on while it answers true, so ending it is left to the handle.
        return true;
    });
}

}  // namespace engine
