#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Handle.h"
#include "platform/Signal.h"

namespace engine {
class TextField;
}

namespace game {

/// Something whose texts are put together from pieces, and which rebuilds them after a language switch.
class Changable {
public:
    virtual void changeLanguage() = 0;

protected:
    ~Changable() = default;
};

/// The texts of the current language by key, and the switch between languages.
class Language {
public:
    /// In the order of the settings menu's cycle.
    enum Id : int { TURKISH, RUSSIAN, ENGLISH, ARABIC };
    /// The sections of the language file, by code.
    static constexpr std::array<std::string_view, 4> languages{"tr", "ru", "en", "ar"};

    Language() = delete;

    static Id langID();
    static bool isArabic() { return langID() == ARABIC; }
    static std::string_view currentLanguage() { return languages[langID()]; }
    static bool isCode(int code) { return code >= TURKISH && code <= ARABIC; }
    /// The device's language if it is one of the four, else English.
    static Id ofDevice();

    /// Empty for a key that the current language lacks; no other language stands in.
    static std::string getText(std::string_view key);
    static bool hasText(std::string_view key);
    /// The key's text, filled as by `fill`.
    static std::string format(std::string_view key, std::string_view x, std::string_view y = {});
    /// Puts `x` in place of the first "%x" and the first "%s", and `y` in place of the first "%y". The values
    /// are never searched for placeholders themselves.
    static std::string fill(std::string_view text, std::string_view x, std::string_view y = {});
    static std::string getNewsDescription(int type);
    static std::string getZoneTitle(std::string_view id);
    static std::string getTournamentName(int id);

    /// Shows the key's text in the field, now and after every switch, for as long as the field lives. A field
    /// follows one key: the one it was given last.
    static void registerText(std::string_view key, engine::TextField& field);
    static void unregisterText(engine::TextField& field);
    /// Both are told of every switch, after the registered fields, until the handle is dropped.
    static platform::Handle registerClass(Changable& changable);
    static platform::Handle onChange(std::function<void()> listener);

    /// Switches the running client and stores the choice. Not for a switch to or from Arabic, which needs a restart.
    static void changeLanguage(Id id);
    /// Sets the language at start: nothing is re-texted or stored.
    static void setLanguage(Id id);

    /// Tells of every lookup of a key that has no text, so that tools can notice.
    static platform::Signal<std::string_view>& missingTexts();
};

}  // namespace game
