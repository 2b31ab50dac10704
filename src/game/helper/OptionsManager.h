#pragma once

#include <optional>
#include <string>

#include "game/app/Singleton.h"

namespace game {

/// The player's local preferences. Every change is written through at once; one that fails is ignored.
class OptionsManager : public Singleton<OptionsManager> {
public:
    enum Option { INIT = 0, SOUND = 1, LANGUAGE = 2, GUEST = 3, RATER = 4, NOTIFICATION = 5 };
    /// The ids of the dismissed promotions, each after a ":".
    enum TextOption { FANGRUN_PROMOTION = 6 };
    static constexpr int OFF = 0;
    static constexpr int ON = 1;

    /// Applies the stored sound switch and the start-up language, and marks the first run as over.
    void init();

    /// The stored value; the option's default when none, or nothing that makes sense, is stored.
    int getOption(Option option) const;
    /// The stored value alone.
    std::optional<int> storedOption(Option option) const;
    void changeOptions(Option option, int value);

    std::string getOptionAsString(TextOption option) const;
    void changeOptionsAsString(TextOption option, const std::string& value);

private:
    friend Singleton;
    OptionsManager() = default;
};

}  // namespace game
