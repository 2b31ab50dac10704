#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Clock.h"
#include "platform/Handle.h"

namespace engine {

/// The timers and per-frame callbacks behind Timers.h and Tween.h. An exception ends at the callback that raised it.
class Scheduler {
public:
    using Milliseconds = platform::Milliseconds;
    /// Returns whether it wants another frame.
    using Ticker = std::function<bool(Milliseconds elapsed)>;

    /// `scheduled` is called whenever `nextDelay` may have become shorter.
    Scheduler(const platform::Clock& clock, std::function<void()> scheduled);

    Milliseconds now() const { return _clock.now(); }
    platform::Handle addTimer(Milliseconds delay, bool repeats, std::function<void()> callback);
    platform::Handle addTicker(Ticker ticker);

    /// Whatever these callbacks add waits for the next call.
    void runTimers();
    void runTickers();
    /// The per-frame callbacks wait: the time until they next run counts only from now.
    void holdTickers();

    /// The time until a callback is due; nothing if none is waiting.
    std::optional<Milliseconds> nextDelay(bool withTickers) const;

private:
    struct Task {
        Ticker run;
        Milliseconds time = 0;  ///< When a timer is due; when a ticker last ran.
        Milliseconds period = 0;
        bool over = false;
    };
    using Tasks = std::vector<std::shared_ptr<Task>>;

    platform::Handle add(Tasks& tasks, Task task);
    void sweep(Tasks& tasks);

    const platform::Clock& _clock;
    std::function<void()> _scheduled;
    Tasks _timers;
    Tasks _tickers;
    std::vector<std::size_t> _due;  ///< Kept between frames for its capacity.
};

}  // namespace engine
