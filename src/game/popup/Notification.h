#pragma once

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"
#include "game/popup/SlideIn.h"

namespace game {

/// A small panel at the screen's edge that asks for a yes or a no without blocking anything. Every request gets a
/// notice of its own, which answers once.
class Notification : public Dialog<NotificationArgs> {
public:
    explicit Notification(const NotificationArgs& args);

    /// Slides in; it runs once, since a notice is never opened again.
    void update(const NotificationArgs& args) override;
    void destroy() override;

private:
    void buildRequest(const NotificationArgs& args);
    void buildAnnouncement();
    void ok();
    void cancel();
    void answer(bool accepted) const;

    NotificationArgs::Kind _kind;
    int _pid;
    SlideIn _slide{*this};
    PictureSlot* _picture = nullptr;  ///< Of a request's sender.
    platform::Handle _timer;
};

}  // namespace game
