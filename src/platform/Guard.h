#pragma once

#include <exception>
#include <string_view>

#include "platform/Signal.h"

namespace platform {

/// Tells of every exception that `guarded` has stopped. Tests listen so that none goes unnoticed.
Signal<std::string_view>& faults();

/// Runs a callback so that an exception ends there and the program goes on.
template <typename Callback>
void guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        faults().emit(error.what());
    }
}

}  // namespace platform
