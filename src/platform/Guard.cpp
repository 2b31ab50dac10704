/*
 * Holds the one fault signal, built on first use.
 */
#include "platform/Guard.h"

namespace platform {

Signal<std::string_view>& faults() {
    static Signal<std::string_view> signal;
    return signal;
}

}  // namespace platform
