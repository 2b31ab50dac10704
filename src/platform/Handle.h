#pragma once

#include <functional>
#include <utility>

namespace platform {

/// Owns something that calls back later: a timer, a tween, a listener or a request. Destroying or
/// resetting the handle cancels it, so a callback that captures the handle's owner never outlives it.
/// That is allowed at any moment, also from inside the callback and after the work has ended.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
    Handle(Handle&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept {
        Handle previous(std::exchange(_cancel, std::exchange(other._cancel, nullptr)));
        return *this;
    }
    ~Handle() { reset(); }

    void reset() {
        if (auto cancel = std::exchange(_cancel, nullptr)) cancel();
    }

    /// Whether the handle holds anything; it does not say whether that work has ended.
    explicit operator bool() const { return static_cast<bool>(_cancel); }

private:
    std::function<void()> _cancel;
};

}  // namespace platform
