/*
 * Lets a test wait for callbacks that come through an inbox, and gives it a temporary folder. The
 * inbox's wake function sets a flag under a mutex; runUntil() takes the flag and delivers on the
 * test's own thread, and await() uses that to turn a callback into a return value.
 */
#pragma once

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <optional>

#include "platform/desktop/Inbox.h"

/// A frame loop without a window, and an empty folder.
class DesktopFixture : public testing::Test {
protected:
    DesktopFixture() {
        // mkdtemp() writes the final name over the X's, so it needs a string that can be changed.
        std::string name = std::filesystem::temp_directory_path() / "brindel-test-XXXXXX";
        folder = ::mkdtemp(name.data());
    }
    ~DesktopFixture() override {
        inbox->close();
        std::filesystem::remove_all(folder);
    }

    void runUntil(const std::function<bool()>& done) {
        while (!done()) {
            std::unique_lock lock(_mutex);
            // The flag is taken as it is read, so a post made during delivery ends the next wait
            // at once.
            _woken.wait(lock, [this] { return std::exchange(_posted, false); });
            // Unlocked first, since a callback that posts would lock the same mutex again.
            lock.unlock();
            inbox->deliver();
        }
    }

    /// Starts something with a callback, and runs the loop until that is called.
    template <typename Result>
    Result await(const std::function<platform::Handle(std::function<void(Result)>)>& start) {
        std::optional<Result> result;
        const platform::Handle handle = start([&](Result given) { result.emplace(std::move(given)); });
        EXPECT_FALSE(result) << "the result came inside the call";
        runUntil([&] { return result.has_value(); });
        return std::move(*result);
    }

    std::filesystem::path folder;
    std::shared_ptr<platform::Inbox> inbox = std::make_shared<platform::Inbox>([this] {
        const std::lock_guard lock(_mutex);
        _posted = true;
        _woken.notify_one();
    });

private:
    std::mutex _mutex;
    std::condition_variable _woken;
    bool _posted = false;
};
