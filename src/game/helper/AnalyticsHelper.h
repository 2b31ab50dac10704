#pragma once

#include <string_view>

#include "game/app/Singleton.h"

namespace platform {
class Analytics;
}

namespace game {

/// Mobile analytics. Where the service is missing or fails, every call does nothing.
class AnalyticsHelper : public Singleton<AnalyticsHelper> {
public:
    static constexpr std::string_view CAT_CLICK = "click";
    static constexpr std::string_view CAT_APP = "app";
    static constexpr std::string_view CAT_POPUP = "popup";

    void logAction(std::string_view category, std::string_view action);
    void logPage(std::string_view name);
    /// Reports an exception that was not fatal.
    void logException(std::string_view description);

private:
    friend Singleton;
    AnalyticsHelper();

    platform::Analytics* _tracker = nullptr;
};

}  // namespace game
