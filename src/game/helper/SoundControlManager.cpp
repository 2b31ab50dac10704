/*
 * Plays named sound effects from bundled files while _effectsOn is set. The constructor starts the
 * reads, and each callback hands its file to the audio under the name that openEffect later plays.
 */
#include "game/helper/SoundControlManager.h"

#include <string>

#include "game/app/Game.h"
#include "game/helper/OptionsManager.h"
#include "platform/Audio.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

namespace game {

SoundControlManager::SoundControlManager() {
    for (const std::string_view effect :
         {ApplauseSound, BellSound, BlankThrowSound, DiceRollSound, LaughSound, CoinSound, WhipSound, AlarmSound}) {
        const std::string name(effect);
        // The callback captures the name by value because the loop's string may be gone when the
        // file arrives.
        _loads.push_back(platform::current().bundle().read("app/sounds/" + name + ".mp3", [name](auto file) {
            if (file) platform::current().audio().load(name, std::move(*file));
        }));
    }
}

void SoundControlManager::openEffect(std::string_view name) const {
    if (_effectsOn) platform::current().audio().play(std::string(name));
}

void SoundControlManager::toggleSound() {
    _effectsOn = !_effectsOn;
    // Comes after the flip, so the new state is what gets stored.
    OptionsManager::getInstance().changeOptions(OptionsManager::SOUND,
                                                _effectsOn ? OptionsManager::ON : OptionsManager::OFF);
    root().updateSettings();
}

}  // namespace game
