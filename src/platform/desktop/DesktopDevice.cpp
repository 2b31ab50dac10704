/*
 * Gathers the facts about the device once, at construction, from the chosen device kind, SDL and
 * small id files in the data folder. Opening addresses and holding off the screen saver go
 * straight to SDL.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>

#include <random>

#include "platform/Url.h"
#include "platform/desktop/File.h"
#include "platform/desktop/Owned.h"

namespace platform {
namespace {

std::string descriptionOf(DeviceKind kind) {
    if (kind == DeviceKind::COMPUTER) return SDL_GetPlatform();
    return kind == DeviceKind::IOS ? "iOS" : "Android Linux";
}

std::string preferredLanguage() {
    const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    // SDL ends its list with an entry whose language is null, so an empty list falls back to "en"
    // just as a failed query does. The text is copied into the result before the list is freed.
    return locales && locales->language ? locales->language : "en";
}

/// Made up at the first start and kept in the file.
std::string installationId(const std::filesystem::path& file) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    constexpr size_t LENGTH = 32;
    std::string id = readFile(file).value_or("");
    // Only exactly 32 lower-case hexadecimal digits count as an id; a missing, cut or edited file
    // leads to a new one.
    if (id.size() == LENGTH && id.find_first_not_of(DIGITS) == std::string::npos) return id;

    std::random_device chance;
    id.resize(LENGTH);
    for (char& digit : id) digit = DIGITS[chance() % DIGITS.size()];
    replaceFile(file, id);
    return id;
}

}  // namespace

DesktopDevice::DesktopDevice(const DesktopOptions& options) {
    const bool computer = options.device == DeviceKind::COMPUTER;
    _facts = {.description = descriptionOf(options.device),
              .architecture = computer ? "x86" : "ARM",
              .language = preferredLanguage(),
              .turkishStore = options.device == DeviceKind::TURKISH_STORE,
              .deviceId = installationId(options.dataFolder / "device-id"),
              .advertisingId = computer ? "" : installationId(options.dataFolder / "advertising-id")};
}

bool DesktopDevice::openAddress(const std::string& address) {
    // The check comes first, so file paths and other schemes never reach SDL, which would pass
    // them to the system.
    return url::isWebAddress(address) && SDL_OpenURL(address.c_str()) == 0;
}

void DesktopDevice::keepAwake(bool on) {
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace platform
