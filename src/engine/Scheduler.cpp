/*
 * Runs timers and per-frame callbacks by a clock that is handed in. A task that is cancelled or
 * finished is only marked `over`, and `sweep` takes it out at the end of a run, so indexes stay
 * valid while callbacks add and cancel. Adding a task calls `_scheduled`, and `nextDelay` tells
 * how long may pass before the next run.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "platform/Guard.h"

namespace engine {
namespace {

/// A clock that was advanced by the delay asked for may fall short of the due time by a rounding error.
constexpr platform::Milliseconds TOLERANCE = 1e-6;

}  // namespace

Scheduler::Scheduler(const platform::Clock& clock, std::function<void()> scheduled)
    : _clock(clock), _scheduled(std::move(scheduled)) {}

platform::Handle Scheduler::addTimer(Milliseconds delay, bool repeats, std::function<void()> callback) {
    // The answer does not depend on how the callback ended, so a repeating timer goes on after an
    // exception, whereas a ticker that throws is over.
    Ticker run = [callback = std::move(callback), repeats](Milliseconds) {
        platform::guarded(callback);
        return repeats;
    };
    return add(_timers, {.run = std::move(run), .time = now() + delay, .period = delay});
}

platform::Handle Scheduler::addTicker(Ticker ticker) {
    return add(_tickers, {.run = std::move(ticker), .time = now()});
}

platform::Handle Scheduler::add(Tasks& tasks, Task task) {
    tasks.push_back(std::make_shared<Task>(std::move(task)));
    _scheduled();
    return platform::Handle([weak = std::weak_ptr(tasks.back())] {
        if (const auto held = weak.lock()) held->over = true;
    });
}

void Scheduler::runTimers() {
    const Milliseconds time = now();
    _due.clear();
    _due.reserve(_timers.capacity());
    for (std::size_t i = 0; i < _timers.size(); ++i) {
        if (_timers[i]->time <= time + TOLERANCE) _due.push_back(i);
    }
    std::sort(_due.begin(), _due.end(), [this](std::size_t first, std::size_t second) {
        return std::pair(_timers[first]->time, first) < std::pair(_timers[second]->time, second);
    });
    for (const std::size_t index : _due) {
        Task& timer = *_timers[index];
        // An earlier callback of this run may have cancelled it.
        if (timer.over) continue;
        timer.time += timer.period;
        // Stepping from the due time keeps the beat: due at 100 with period 10 and run at 105, the
        // next is 110. Run at 135, it is 145, and the missed turns are dropped.
        if (timer.time <= time) timer.time = time + timer.period;
        if (!timer.run(0)) timer.over = true;
    }
    sweep(_timers);
}

void Scheduler::runTickers() {
    const Milliseconds time = now();
    for (std::size_t i = 0, count = _tickers.size(); i < count; ++i) {
        Task& ticker = *_tickers[i];
        if (ticker.over) continue;
        bool again = false;
        platform::guarded([&] { again = ticker.run(std::max(0.0, time - std::exchange(ticker.time, time))); });
        if (!again) ticker.over = true;
    }
    sweep(_tickers);
}

void Scheduler::holdTickers() {
    const Milliseconds time = now();
    for (const auto& ticker : _tickers) ticker->time = time;
}

void Scheduler::sweep(Tasks& tasks) {
    // What a callback has captured may add or cancel tasks as it is destroyed, so that happens before the erasing.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (Task& task = *tasks[i]; task.over) task.run = nullptr;
    }
    // Tests `run`, not `over`: a task cancelled during the loop above may still hold its captures,
    // and then waits for the next sweep.
    std::erase_if(tasks, [](const auto& task) { return !task->run; });
}

std::optional<Scheduler::Milliseconds> Scheduler::nextDelay(bool withTickers) const {
    const auto waiting = [](const auto& task) { return !task->over; };
    if (withTickers && std::any_of(_tickers.begin(), _tickers.end(), waiting)) return 0;
    std::optional<Milliseconds> first;
    for (const auto& timer : _timers) {
        if (waiting(timer) && (!first || timer->time < *first)) first = timer->time;
    }
    if (!first) return std::nullopt;
    // An overdue timer gives 0, not a negative delay.
    return std::max(0.0, *first - now());
}

}  // namespace engine
