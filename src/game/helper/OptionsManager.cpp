/*
 * Keeps the preferences as text in the platform's key-value store and turns them into numbers on
 * reading. Both option enums index the same key table, so a value and its key's position must
 * change together. Reading falls back to a default for each option, and init applies the results
 * at start-up.
 */
#include "game/helper/OptionsManager.h"

#include <array>
#include <charconv>

#include "game/app/Config.h"
#include "game/app/Language.h"
#include "game/helper/SoundControlManager.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

namespace game {
namespace {

/// By code.
constexpr std::array KEYS{"init", "sound", "language", "guest", "rater", "notification", "fangrun"};

platform::KeyValueStore& store() {
    return platform::current().options();
}

Language::Id firstRunLanguage() {
    if (Config::IS_RUSSIA) return Language::RUSSIAN;
    if (Config::IS_TMARKET) return Language::TURKISH;
    // Arabic is only ever the player's own choice.
    const Language::Id device = Language::ofDevice();
    // A device set to Arabic therefore starts in English.
    return device == Language::ARABIC ? Language::ENGLISH : device;
}

}  // namespace

void OptionsManager::init() {
    SoundControlManager::getInstance().setEffectsOn(getOption(SOUND) != OFF);
    const bool firstRun = getOption(INIT) == OFF;
    Language::setLanguage(firstRun ? firstRunLanguage() : static_cast<Language::Id>(getOption(LANGUAGE)));
    // Must follow the read of INIT above: once ON is stored, firstRunLanguage is no longer
    // consulted.
    changeOptions(INIT, ON);
}

int OptionsManager::getOption(Option option) const {
    const std::optional<int> stored = storedOption(option);
    switch (option) {
        case LANGUAGE:
            // The Russian edition ignores any stored language.
            if (Config::IS_RUSSIA) return Language::RUSSIAN;
            return stored.value_or(Config::IS_VANT ? Language::TURKISH : Language::ENGLISH);
        case INIT:
        case GUEST: return stored.value_or(OFF);
        // Sound, rating prompt and notifications count as on until something else is stored.
        default: return stored.value_or(ON);
    }
}

std::optional<int> OptionsManager::storedOption(Option option) const {
    const std::string text = store().get(KEYS.at(option)).value_or("");
    const char* end = text.data() + text.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "1x" stops early and an empty text gives an error, so
    // both count as nothing stored. A language must also be a known code, which lets init cast the
    // value to Language::Id.
    if (error != std::errc{} || stop != end || (option == LANGUAGE && !Language::isCode(value))) return std::nullopt;
    return value;
}

void OptionsManager::changeOptions(Option option, int value) {
    store().set(KEYS.at(option), std::to_string(value));
}

std::string OptionsManager::getOptionAsString(TextOption option) const {
    return store().get(KEYS.at(option)).value_or("");
}

void OptionsManager::changeOptionsAsString(TextOption option, const std::string& value) {
    store().set(KEYS.at(option), value);
}

}  // namespace game
