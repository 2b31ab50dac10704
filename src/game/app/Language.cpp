/*
 * Finds texts by key in the current language's section of the language XML, and keeps what is on
 * screen in step when the language changes. Registered fields are held weakly with their keys;
 * other parts connect a listener to a signal. A switch sets the language first, because the fields
 * and then the listeners look up their texts through it.
 */
#include "game/app/Language.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "engine/TextField.h"
#include "engine/Xml.h"
#include "game/app/Config.h"
#include "game/app/Game.h"
#include "game/app/Singleton.h"
#include "game/data/XMLLoaderEmbedded.h"
#include "game/helper/OptionsManager.h"
#include "game/util/Library.h"
#include "platform/Device.h"
#include "platform/Guard.h"
#include "platform/Platform.h"

namespace game {
namespace {

Language::Id current = Language::ENGLISH;

/// Who is to be told of a switch. It does not keep a field alive.
struct Registry : Singleton<Registry> {
    /// The entries of dead fields are swept out when the map has doubled, so that rows made and dropped every
    /// second don't pile up.
    void add(engine::TextField& field, std::string_view key) {
        // The first call sweeps an empty map and sets the limit to 64. If 40 of 64 fields are
        // alive at the next sweep, the limit becomes 2 x 40 + 64 = 144.
        if (fields.size() >= sweepAt) {
            std::erase_if(fields, [](const auto& entry) { return entry.first.expired(); });
            sweepAt = 2 * fields.size() + 64;
        }
        fields[field.weak_from_this()] = key;
    }

    // `owner_less` compares ownership and not the pointer, so an entry keeps its place in the
    // order after its field has died.
    std::map<std::weak_ptr<engine::Node>, std::string, std::owner_less<>> fields;
    size_t sweepAt = 0;
    platform::Signal<> changed;
};

const engine::Xml& section() {
    return XMLLoaderEmbedded::getInstance().getXML(Config::LANGUAGE_XML)->child(Language::currentLanguage());
}

void retextFields() {
    for (const auto& [weak, key] : Registry::getInstance().fields) {
        if (const auto node = weak.lock()) {
            // The cast holds because `add` accepts nothing but text fields. `node` keeps the field
            // alive meanwhile.
            auto& field = static_cast<engine::TextField&>(*node);
            Library::copyText(field);
            field.setText(Language::getText(key));
        }
    }
}

}  // namespace

Language::Id Language::langID() {
    return current;
}

Language::Id Language::ofDevice() {
    std::string name = platform::current().device().facts().language;
    // `tolower` is undefined for negative values, hence the cast to unsigned char.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto* found = std::find(languages.begin(), languages.end(), name);
    // The position in `languages` is the id, so that list must keep the order of the enum. A name
    // that isn't listed gives English.
    return found == languages.end() ? ENGLISH : static_cast<Id>(found - languages.begin());
}

std::string Language::getText(std::string_view key) {
    // An empty key means no text and is not reported as missing.
    if (key.empty()) return {};
    const engine::Xml& entry = section().child(key);
    if (!entry) missingTexts().emit(key);
    return entry.text();
}

bool Language::hasText(std::string_view key) {
    const engine::Xml& entry = section().child(key);
    // An entry that groups others, such as `news`, does not count as a text.
    return !entry.text().empty() && entry.children().empty();
}

std::string Language::format(std::string_view key, std::string_view x, std::string_view y) {
    return fill(getText(key), x, y);
}

std::string Language::fill(std::string_view text, std::string_view x, std::string_view y) {
    // The map orders the marks by position, so "%y of %x" with x "5" and y "2" gives "2 of 5".
    // Only the first of each mark is replaced, and inserted values are not searched again.
    std::map<size_t, std::string_view> places{{text.find("%x"), x}, {text.find("%s"), x}, {text.find("%y"), y}};
    // Marks that don't occur share this one key.
    places.erase(std::string_view::npos);
    std::string filled;
    size_t from = 0;
    for (const auto& [place, value] : places) {
        filled.append(text.substr(from, place - from)).append(value);
        from = place + 2;
    }
    return filled.append(text.substr(from));
}

std::string Language::getNewsDescription(int type) {
    // Type 3 is looked up as `nw3` under `news`. This bypasses `getText`, so a missing entry is
    // not reported.
    return section().child("news").child("nw" + std::to_string(type)).text();
}

std::string Language::getZoneTitle(std::string_view id) {
    return section().child("zones").child("z" + std::string(id)).child("title").text();
}

std::string Language::getTournamentName(int id) {
    return section().child("tournaments").child("t" + std::to_string(id)).text();
}

void Language::registerText(std::string_view key, engine::TextField& field) {
    field.setText(getText(key));
    Registry::getInstance().add(field, key);
}

void Language::unregisterText(engine::TextField& field) {
    Registry::getInstance().fields.erase(field.weak_from_this());
}

platform::Handle Language::registerClass(Changable& changable) {
    // The listener holds a bare reference, so the connection must end before `changable` does.
    return onChange([&changable] { changable.changeLanguage(); });
}

platform::Handle Language::onChange(std::function<void()> listener) {
    return Registry::getInstance().changed.connect([listener = std::move(listener)] { platform::guarded(listener); });
}

void Language::changeLanguage(Id id) {
    // Needs the root and throws before the first login; `setLanguage` alone works earlier, but
    // tells nobody.
    root().setLoading();
    setLanguage(id);
    retextFields();
    Registry::getInstance().changed.emit();
    OptionsManager::getInstance().changeOptions(OptionsManager::LANGUAGE, id);
    root().updateSettings();
    root().removeLoading();
}

void Language::setLanguage(Id id) {
    current = id;
}

platform::Signal<std::string_view>& Language::missingTexts() {
    static platform::Signal<std::string_view> signal;
    return signal;
}

}  // namespace game
