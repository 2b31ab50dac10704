/*
 * Calls script functions in the page and matches answers to calls by number. An answer arrives as
 * the call's number and its value.
 */
#include "game/integration/adapters/MM/MMBridge.h"

#include "game/util/Browser.h"
#include "platform/Platform.h"

namespace game {

MMBridge::MMBridge(const std::string& elementId, const std::string& privateKey) {
    platform::PageBridge* page = platform::current().page();
    if (!page) return;
    // Both listeners are in place before the start call, so an early report is not lost.
    _readyListener = page->addCallback("mailruReady", [this](const auto&) { _ready = true; });
    _answerListener = page->addCallback("mailruAnswer", [this](const auto& values) { onAnswer(values); });
    page->call("mailruBridge.start", {elementId, privateKey});
}

void MMBridge::call(const std::string& function, std::vector<engine::Json> arguments, Answer answer) {
    // A call without a handler sends an empty number and leaves nothing waiting.
    const std::string number = answer ? std::to_string(++_calls) : "";
    if (answer) _answers[number] = std::move(answer);
    callPage("mailruBridge.call", {function, engine::Json::array(std::move(arguments)).dump(), number});
}

void MMBridge::onAnswer(const platform::PageBridge::Arguments& values) {
    if (values.size() < 2) return;
    // The entry is taken out before its handler runs, so a repeated answer finds nothing.
    if (const auto waiting = _answers.extract(values[0])) waiting.mapped()(values[1]);
}

}  // namespace game
