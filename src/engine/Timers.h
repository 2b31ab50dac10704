#pragma once

#include <functional>

#include "platform/Handle.h"
#include "platform/Types.h"

/// Timers on the engine's clock. Callbacks run at the start of a frame, never inside the
/// call that asked for them, and may drop or replace their own handle.
namespace engine {

using platform::Milliseconds;

/// The platform clock's reading.
Milliseconds now();

platform::Handle after(Milliseconds delay, std::function<void()> callback);

/// Keeps its rhythm when frames come late, but does not make up for whole periods that were missed.
platform::Handle every(Milliseconds period, std::function<void()> callback);

/// Runs once a frame, with the time since its last run. It causes no drawing by itself.
/// An exception stops it for good.
platform::Handle eachFrame(std::function<void(Milliseconds elapsed)> callback);

}  // namespace engine
