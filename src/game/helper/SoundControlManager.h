#pragma once

#include <string_view>
#include <vector>

#include "game/app/Singleton.h"
#include "platform/Handle.h"

namespace game {

/// The eight sound effects and their switch.
class SoundControlManager : public Singleton<SoundControlManager> {
public:
    static constexpr std::string_view ApplauseSound = "Applause";
    static constexpr std::string_view BellSound = "Bell";
    static constexpr std::string_view BlankThrowSound = "BlankThrow";
    static constexpr std::string_view DiceRollSound = "DiceRoll";
    static constexpr std::string_view LaughSound = "Laugh";
    static constexpr std::string_view CoinSound = "Coin";
    static constexpr std::string_view WhipSound = "Whip";
    static constexpr std::string_view AlarmSound = "Alarm";

    /// Plays the effect once, unless the effects are switched off.
    void openEffect(std::string_view name) const;

    bool effectsOn() const { return _effectsOn; }
    void setEffectsOn(bool on) { _effectsOn = on; }
    /// Flips the switch and stores it.
    void toggleSound();

private:
    friend Singleton;
    SoundControlManager();

    bool _effectsOn = true;
    std::vector<platform::Handle> _loads;
};

}  // namespace game
