#pragma once

#include <functional>
#include <utility>

namespace game {

/// Runs `cleanUp` when the running game ends, while the platform is still there; the latest comes first.
void atShutdown(std::function<void()> cleanUp);
/// Runs, and forgets, everything that was given to `atShutdown`.
void shutDown();

/// Gives a service its `getInstance`. The instance is made on first use and goes with the running game, so
/// the timers and requests that it holds never outlive the platform, and the next launch starts afresh.
///
///     class RaterHelper : public Singleton<RaterHelper> {
///         friend Singleton;
///         RaterHelper();
///     };
template <typename Service>
class Singleton {
public:
    static Service& getInstance() {
        if (!_instance) {
            _instance = new Service;
            atShutdown([] { delete std::exchange(_instance, nullptr); });
        }
        return *_instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline Service* _instance = nullptr;
};

}  // namespace game
