#pragma once

#include <memory>
#include <vector>

#include "game/util/ContentCache.h"
#include "platform/Guard.h"

namespace game {

/// Content that is loaded once for each name, however many ask for it, and then kept.
template <typename Content>
class SharedContent {
public:
    /// Gets null when the content can't be had.
    using Callback = std::function<void(const Content*)>;

    /// `done` runs before this returns when the name's load is over, for good or ill. Those who have to wait are
    /// served together, the last one first.
    platform::Handle get(const std::string& name, ContentCache::Reader<Content> read, Callback done,
                         const std::string& query = {}) {
        Entry& entry = _entries[name];
        if (entry.content || entry.failed) {
            done(entry.result());
            return {};
        }
        if (!entry.load) {
            entry.load = ContentCache::load<Content>(
                std::move(read), [&entry](std::optional<Content> content) { entry.settle(std::move(content)); }, query);
        }
        auto waiter = std::make_shared<Callback>(std::move(done));
        entry.waiting.push_back(waiter);
        return owning(std::move(waiter));
    }

    /// Lets the next request for a name that has failed try again.
    void forgetFailure(const std::string& name) { _entries[name].failed = false; }

private:
    struct Entry {
        const Content* result() const { return content ? &*content : nullptr; }

        void settle(std::optional<Content> loaded) {
            content = std::move(loaded);
            failed = !content;
            const platform::Handle finished = std::move(load);
            const auto served = std::exchange(waiting, {});
            for (auto waiter = served.rbegin(); waiter != served.rend(); ++waiter) {
                if (const auto done = waiter->lock()) platform::guarded([&] { (*done)(result()); });
            }
        }

        std::optional<Content> content;
        bool failed = false;
        platform::Handle load;
        std::vector<std::weak_ptr<Callback>> waiting;
    };

    std::map<std::string, Entry> _entries;
};

}  // namespace game
