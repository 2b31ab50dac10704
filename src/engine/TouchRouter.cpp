/*
 * Follows each pointer from press to end over the chain of nodes it was pressed on, and keeps the
 * mouse's hover apart from that. `route` sends a press to `begin`, which records a track, and
 * later steps to `advance`, which finds the track by its id and lets `bubble` and `cancel`
 * deliver. Handlers may change the tree or call back in here, so tracks and links are let go of
 * before their last delivery.
 */
#include "engine/TouchRouter.h"

#include "engine/Stage.h"

#include <algorithm>

#include "platform/Guard.h"

namespace engine {
namespace {

constexpr int MOUSE = 0;

// Shared ownership keeps the nodes alive while handlers take them out of the tree.
std::vector<std::shared_ptr<Node>> chainFrom(Node* node) {
    std::vector<std::shared_ptr<Node>> chain;
    for (; node; node = node->parent()) chain.push_back(node->shared_from_this());
    return chain;
}

/// Tells the stage that what leaves it meanwhile is the player's doing.
struct Routing {
    explicit Routing(Stage* stage) : stage(stage) {
        if (stage) stage->beginRouting();
    }
    ~Routing() {
        if (stage) stage->endRouting();
    }
    Routing(const Routing&) = delete;
    Routing& operator=(const Routing&) = delete;
    Stage* stage;
};

}  // namespace

void TouchRouter::route(const platform::PointerEvent& event) {
    using Phase = platform::PointerEvent::Phase;
    const Routing routing(_root._stage);
    const Point position{event.x, event.y};
    // A press or move corrects a known mouse position but doesn't create one, so a pointer with id
    // 0 that has not hovered starts no hover.
    if (_mouse && event.id == MOUSE) _mouse = position;
    switch (event.phase) {
        case Phase::HOVER:
            _mouse = position;
            hover(true);
            break;
        case Phase::LEAVE:
            _mouse.reset();
            hover(false);
            break;
        case Phase::DOWN: begin(event.id, position); break;
        case Phase::MOVE: advance(event.id, TouchPhase::MOVED, position); break;
        case Phase::UP:
            advance(event.id, TouchPhase::ENDED, position);
            // Moves with the button down leave the hover as it was, so it catches up here.
            refreshHover();
            break;
        case Phase::CANCEL: advance(event.id, TouchPhase::CANCELLED, std::nullopt); break;
    }
}

void TouchRouter::route(const platform::WheelEvent& event) {
    const Routing routing(_root._stage);
    Node* node = _root.hitTest({event.x, event.y});
    while (node && !node->scrollByWheel(event.notches)) node = node->parent();
}

void TouchRouter::cancelAll() {
    while (!_tracks.empty()) advance(_tracks.back()->id, TouchPhase::CANCELLED, std::nullopt);
}

void TouchRouter::forget() {
    _tracks.clear();
    _hovered.clear();
}

void TouchRouter::begin(int id, Point position) {
    advance(id, TouchPhase::CANCELLED, std::nullopt);  // In case the window never told of its end.
    // A press that begins on what the screen still shows but the tree no longer holds, such as a dialog that its
    // countdown has just closed, goes to nothing to its end: the player pressed that, not what lies beneath.
    if (_root._stage && _root._stage->hasVanishedAt(position)) {
        // The empty chain swallows the later steps, while the track still counts as a held button
        // in `refreshHover`.
        _tracks.push_back(std::make_shared<Track>(Track{id, position, position, {}}));
        return;
    }
    Node* target = _root.hitTest(position);
    const auto track = std::make_shared<Track>(Track{id, position, position, chainFrom(target)});
    // Recorded before anyone is told, so that `cancelAll` from a handler reaches this touch.
    _tracks.push_back(track);
    platform::guarded([&] { began.emit({id, TouchPhase::BEGAN, position, position, target}); });
    bubble(*track, TouchPhase::BEGAN);
}

void TouchRouter::advance(int id, TouchPhase phase, std::optional<Point> position) {
    const auto found = std::find_if(_tracks.begin(), _tracks.end(), [id](const auto& held) { return held->id == id; });
    if (found == _tracks.end()) return;
    // A handler may drop the track from `_tracks`; this copy keeps it until the step is done.
    const std::shared_ptr<Track> track = *found;
    const bool last = phase != TouchPhase::MOVED;
    if (last) {
        _tracks.erase(found);
    } else if (position == track->position) {
        return;
    }
    track->position = position.value_or(track->position);

    // If the button in a chain of button, panel, root is removed, it hears CANCELLED and the panel
    // becomes the target of this step.
    for (auto& link : track->chain) {
        if (link && !link->isWithinReach()) cancel(*track, link);
    }
    bubble(*track, phase);
    if (last) {
        // If the button stops ENDED from bubbling, panel and root have not heard the end yet and
        // get CANCELLED here.
        for (auto& link : track->chain) cancel(*track, link);
    }
}

void TouchRouter::bubble(Track& track, TouchPhase phase) {
    Touch touch{track.id, phase, track.position, track.start};
    const bool last = phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED;
    for (auto& link : track.chain) {
        // Emptied before delivery, so that no nested call can tell the node of the end twice.
        const std::shared_ptr<Node> node = last ? std::exchange(link, nullptr) : link;
        if (!node) continue;
        if (!touch.target) touch.target = node.get();
        node->deliver(touch);
        if (touch.stopped || touch.takenOverBy) break;
    }
    if (!touch.takenOverBy) return;
    // Links below the new target become null, which makes it the first living link and so the
    // target of later steps. A node outside the chain ends this loop nowhere, and the whole chain
    // is cancelled.
    for (auto& link : track.chain) {
        if (link.get() == touch.takenOverBy) break;
        cancel(track, link);
    }
}

void TouchRouter::cancel(Track& track, std::shared_ptr<Node>& link) {
    if (const auto node = std::exchange(link, nullptr)) {
        Touch touch{track.id, TouchPhase::CANCELLED, track.position, track.start, node.get()};
        node->deliver(touch);
    }
}

void TouchRouter::refreshHover() {
    const bool mouseDown =
        std::any_of(_tracks.begin(), _tracks.end(), [](const auto& held) { return held->id == MOUSE; });
    if (_mouse && !mouseDown) hover(false);
}

void TouchRouter::hover(bool moved) {
    Node* target = _mouse ? _root.hitTest(*_mouse) : nullptr;
    const Point position = _mouse.value_or(Point{});
    const bool entered = target != (_hovered.empty() ? nullptr : _hovered.front().get());
    if (entered) {
        // Moving from icon, button, root to label, button, root sends LEFT to the icon alone. The
        // new chain is in place before any handler runs.
        for (const auto& node : std::exchange(_hovered, chainFrom(target))) {
            if (std::find(_hovered.begin(), _hovered.end(), node) != _hovered.end()) continue;
            Touch left{MOUSE, TouchPhase::LEFT, position, position, node.get()};
            node->deliver(left);
        }
    }
    if (entered || moved) {
        Touch touch{MOUSE, TouchPhase::HOVER, position, position, target};
        for (std::size_t i = 0; i < _hovered.size() && !touch.stopped; ++i) _hovered[i]->deliver(touch);
    }

    const bool hand =
        std::any_of(_hovered.begin(), _hovered.end(), [](const auto& node) { return node->handCursor(); });
    if (std::exchange(_handShown, hand) != hand) _window.setHandCursor(hand);
}

}  // namespace engine
