#pragma once

#include <string>

#include "platform/Signal.h"

namespace platform {

struct FeedPost {
    std::string name;
    std::string caption;
    std::string title;
    std::string description;
    std::string link;
    std::string picture;
};

/// The device's Facebook dialogs. Any call may throw.
class FacebookDialogs {
public:
    virtual ~FacebookDialogs() = default;

    virtual bool isSignedIn() const = 0;
    /// Lets the player choose friends to invite; `excludedIds` are separated by commas.
    virtual void openRequestDialog(const std::string& message, const std::string& title,
                                   const std::string& excludedIds) = 0;
    virtual void openFeedDialog(const FeedPost& post) = 0;

    /// Carries the dialog's result: a JSON object, percent-encoded as a whole address.
    Signal<const std::string&> dialogFinished;
};

}  // namespace platform
