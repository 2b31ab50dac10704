/*
 * Keeps a plain pointer to the one living Platform, set by its constructor and cleared by its
 * destructor.
 */
#include "platform/Platform.h"

#include <cassert>

namespace platform {
namespace {
Platform* instance = nullptr;
}

Platform::Platform() {
    assert(!instance && "a process has one platform");
    instance = this;
}

Platform::~Platform() {
    instance = nullptr;
}

Platform& current() {
    assert(instance);
    return *instance;
}

}  // namespace platform
