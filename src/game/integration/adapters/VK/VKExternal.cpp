/*
 * Runs VK's script API by building script text and handing it to the page. Method names,
 * parameters and the element's id are escaped, then put into the template from the settings. A
 * reply can come back through a page callback that bears the method's name. Without a page,
 * nothing is run.
 */
#include "game/integration/adapters/VK/VKExternal.h"

#include <algorithm>

#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "platform/PageBridge.h"
#include "platform/Platform.h"
#include "platform/Utf8.h"

namespace game {
namespace {

void runInPage(const std::string& script) {
    if (platform::PageBridge* page = platform::current().page()) page->runScript(script);
}

/// The text as the inside of a script string.
std::string escaped(std::string_view text) {
    const std::string sound = platform::utf8::repaired(text);
    std::string result;
    for (size_t at = 0, next = 0; at < sound.size(); at = next) {
        next = platform::utf8::next(sound, at);
        const std::string_view character = std::string_view(sound).substr(at, next - at);
        const char32_t code = platform::utf8::codePoints(character).front();
        if (code < U' ' || std::u32string_view(U"\\'\"\u2028\u2029").find(code) != std::u32string_view::npos) {
            result += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) result += "0123456789abcdef"[code >> shift & 15];
        } else {
            result += character;
        }
    }
    return result;
}

std::string objectLiteral(const platform::Fields& parameters) {
    std::string entries;
    for (const auto& [name, value] : parameters) {
        // The fields uid=5 and text=hi give {'uid':'5','text':'hi'}, and no fields give {}.
        entries += (entries.empty() ? "'" : ",'") + escaped(name) + "':'" + escaped(value) + '\'';
    }
    return '{' + entries + '}';
}

/// In one pass, so that a value which spells a placeholder stays as it is.
std::string filled(std::string_view pattern, const platform::Fields& values) {
    std::string text;
    while (!pattern.empty()) {
        const auto found = std::find_if(values.begin(), values.end(),
                                        [pattern](const auto& value) { return pattern.starts_with(value.first); });
        const bool isPlaceholder = found != values.end();
        // Where no placeholder starts, one byte is copied. Otherwise the value is added and the
        // whole placeholder skipped, so the value itself is not searched. Placeholder names must
        // not be empty, or the loop would never advance.
        text += isPlaceholder ? std::string_view(found->second) : pattern.substr(0, 1);
        pattern.remove_prefix(isPlaceholder ? found->first.size() : 1);
    }
    return text;
}

}  // namespace

void VKExternal::showInviteBox() {
    runInPage("VK.External.showInviteBox()");
}

void VKExternal::getAction(const std::string& method, const platform::Fields& parameters) {
    const DeploymentSettings& settings = Config::settings();
    // `{CALL_FUNC}` gets the method's name, which is also the name that `getFunction` gives its
    // callback.
    runInPage(filled(settings.vkCallTemplate, {{"{METHOD}", escaped(method)},
                                               {"{PARAMS}", objectLiteral(parameters)},
                                               {"{CALL_FUNC}", escaped(method)},
                                               {"{ELEMENT_ID}", escaped(settings.pageElementId)}}));
}

void VKExternal::getFunction(const std::string& method, const platform::Fields& parameters,
                             std::function<void(const std::string&)> done) {
    platform::PageBridge* page = platform::current().page();
    if (!page) return;
    // Registered before the script runs, so that the reply finds it. Another call of the same
    // method replaces the handle kept here. A reply without values reaches `done` as an empty
    // string.
    _callbacks[method] = page->addCallback(
        method, [done = std::move(done)](const auto& values) { done(values.empty() ? "" : values.front()); });
    getAction(method, parameters);
}

}  // namespace game
