/*
 * Turns action names into message objects: incoming ones are parsed and applied, outgoing ones
 * prepared and sent. Both paths borrow the object through getMessage() and give it back through
 * messageApplied(), so the pool holds it only while it is idle. What arrives before the screens
 * exist waits in the queue for processQueue().
 */
#include "game/connection/MessageFactory.h"

#include <map>

#include "game/app/AppShell.h"
#include "game/app/Singleton.h"
#include "game/connection/message/Catalogue.h"
#include "game/log/EventLog.h"
#include "game/log/Log.h"
#include "platform/Guard.h"

namespace game {
namespace {

/// Far more than a server has to say during start-up; later ones are dropped.
constexpr size_t MAX_HELD_MESSAGES = 256;

struct MessageStore : Singleton<MessageStore> {
    // The keys don't own their text, so what type() returns must outlive the entry.
    std::map<std::string_view, std::unique_ptr<Message>> pool;
    std::vector<std::unique_ptr<Message>> queue;
};

MessageStore& store() {
    return MessageStore::getInstance();
}

}  // namespace

void MessageFactory::parseAndApply(const net::TypedMap& payload, std::string_view action) {
    if (std::unique_ptr<Message> message = getMessage(action)) {
        try {
            message->parse(payload);
        } catch (const net::PayloadError& error) {
            // The half-filled object is destroyed here instead of going back to the pool.
            Log::log(error.what());
            return;
        }
        // The screens are built from the first player record, so that one can't wait for them.
        if (AppShell::created || action == UPDATE_USER_VARIABLE.name) {
            message->apply();
            messageApplied(std::move(message));
        } else if (store().queue.size() < MAX_HELD_MESSAGES) {
            store().queue.push_back(std::move(message));
        }
    }
    EventLog::logType("MESSAGE_COMING", action);
}

void MessageFactory::send(std::string_view action, const std::any& arguments) {
    if (std::unique_ptr<Message> message = getMessage(action)) {
        message->prepare(arguments);
        message->send();
        messageApplied(std::move(message));
    }
    EventLog::logType("MESSAGE_GOING", action);
}

void MessageFactory::processQueue() {
    while (!store().queue.empty()) {
        // Taken off the queue first, so that a reset() from within apply() can't destroy the
        // running message.
        const std::unique_ptr<Message> message = std::move(store().queue.back());
        store().queue.pop_back();
        platform::guarded([&] { message->apply(); });
    }
}

void MessageFactory::reset() {
    store().pool.clear();
    store().queue.clear();
}

std::unique_ptr<Message> MessageFactory::getMessage(std::string_view action) {
    const auto idle = store().pool.find(action);
    // A borrowed object leaves a null entry behind, hence the second test.
    return idle != store().pool.end() && idle->second ? std::move(idle->second) : message::create(action);
}

void MessageFactory::messageApplied(std::unique_ptr<Message> message) {
    std::unique_ptr<Message>& idle = store().pool[message->type()];
    // Of two objects for one action, the first to return is kept.
    if (!idle) idle = std::move(message);
}

}  // namespace game
