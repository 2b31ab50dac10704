#include "engine/Engine.h"

#include <limits>
#include <stdexcept>

#include "engine/Painter.h"
#include "engine/Scheduler.h"
#include "engine/Stage.h"
#include "engine/TextureStore.h"
#include "engine/TouchRouter.h"
#include "platform/Device.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/TextRasterizer.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;
constexpr platform::Milliseconds NEVER = std::numeric_limits<platform::Milliseconds>::infinity();

}  // namespace

struct Engine::Parts {
    explicit Parts(platform::Platform& platform)
        : window(platform.window()),
          graphics(platform.graphics()),
          textures(std::make_shared<TextureStore>(graphics, platform.clock())),
          scheduler(platform.clock(), [this] { wake(); }),
          stage([this] { wake(); }) {}

    /// The frame that is running works out by itself when the next is due.
    void wake() {
        if (!inFrame) window.wakeIn(0);
    }

    Rect windowRect() const { return toRect({0, 0, window.size().width, window.size().height}); }

    void forceRedraw() {
        pictureLost = true;
        markAllChanged();
        wake();
    }

    /// Something that no node hears of has changed what they draw, such as a face that has come.
    void markAllChanged() {
        mayDrawAgain = false;
        stage.markDirty();
    }

    /// Paints the tree into `shown`, and says whether that gives another picture than before. `lacking` tells
    /// whether a picture that it draws is still on its way back into video memory.
    bool compose() {
        stage.markClean();
        next.reset(window.size());
        textures->beginFrame();
        Painter painter(next, mayDrawAgain ? &shown : nullptr, windowRect(), scene.scaleX());
        mayDrawAgain = true;
        painter.paintTree(stage.root());
        lacking = textures->endFrame();
        if (painter.wantsAnotherPass()) stage.markDirty();
        std::swap(next, shown);
        return next != shown;
    }

    /// Takes out of video memory what has gone undrawn for a while, now and whenever more may be due. One timer
    /// serves, since one that comes early only looks again; frames then make none.
    void putAwayUnseen() {
        const auto next = textures->putAwayUnseen();
        if (!next || scheduler.now() + *next >= putAwayDue) return;
        putAwayDue = scheduler.now() + *next;
        putAway = scheduler.addTimer(*next, false, [this] {
            putAwayDue = NEVER;
            putAwayUnseen();
        });
    }

    platform::Window& window;
    platform::Graphics& graphics;
    bool running = true;
    /// The application is in the foreground. Out of sight, its timers and animations go on undrawn.
    bool inSight = true;
    bool inFrame = false;
    bool pictureLost = true;
    bool lacking = false;
    /// Whether the next frame may give again what the last one drew of nodes that have not changed.
    bool mayDrawAgain = false;
    std::shared_ptr<TextureStore> textures;
    Scheduler scheduler;
    Stage stage;
    Node& scene = stage.root().add("scene");
    Node& overlay = stage.root().add("overlay");
    TouchRouter touches{stage.root(), window};
    DrawList shown;
    DrawList next;
    /// For `prepare`.
    DrawList rehearsal;
    std::vector<Handle> listeners;
    Handle putAway;
    platform::Milliseconds putAwayDue = NEVER;
};

Engine::Engine(platform::Platform& platform) {
    if (currentEngine) throw std::logic_error("there is an engine already");
    _parts = std::make_unique<Parts>(platform);
    currentEngine = this;

    Parts& parts = *_parts;
    const auto route = [&parts](const auto& event) {
        if (parts.running) platform::guarded([&] { parts.touches.route(event); });
    };
    parts.listeners.push_back(parts.window.frame.connect([this] { frame(); }));
    parts.listeners.push_back(parts.window.pointer.connect(route));
    parts.listeners.push_back(parts.window.wheel.connect(route));
    parts.listeners.push_back(parts.window.focusChanged.connect([this](bool focused) {
        if (!focused) platform::guarded([this] { cancelTouches(); });
    }));
    parts.listeners.push_back(parts.window.resized.connect([&parts] { parts.forceRedraw(); }));
    parts.listeners.push_back(platform.device().activeChanged.connect([&parts](bool active) {
        parts.inSight = active;
        if (active) parts.forceRedraw();
    }));
    parts.listeners.push_back(parts.textures->emptied.connect([&parts] { parts.forceRedraw(); }));
    parts.listeners.push_back(parts.textures->refilled.connect([&parts] { parts.markAllChanged(); }));
    // The texts on the stage see the arrival as they are drawn.
    parts.listeners.push_back(platform.text().faceArrived.connect([&parts] { parts.markAllChanged(); }));
    parts.wake();
}

Engine::~Engine() {
    // While the engine is still whole, since the nodes' destructors may use it.
    _parts->touches.forget();
    _parts->stage.clear();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    if (!currentEngine) throw std::logic_error("there is no engine");
    return *currentEngine;
}

void Engine::frame() {
    Parts& parts = *_parts;
    parts.inFrame = true;
    parts.scheduler.runTimers();
    // While the screen keeps its last picture for one that is on its way back, motion waits with it: the first
    // frame shown is where each animation stood, and a tween that had just begun is seen from its start.
    const auto waiting = [&parts] { return parts.lacking && parts.inSight && !parts.graphics.isLost(); };
    if (parts.running && waiting()) {
        parts.scheduler.holdTickers();
    } else if (parts.running) {
        parts.scheduler.runTickers();
    }

    const auto mustCompose = [&parts] {
        return parts.running && parts.inSight && parts.stage.isDirty() && !parts.graphics.isLost();
    };
    if (mustCompose()) {
        platform::guarded([&parts] {
            parts.touches.refreshHover();
            const bool changed = parts.compose();
            // The screen keeps the picture it has until the one that it is to show can be drawn whole.
            if (parts.lacking) {
                parts.pictureLost = true;
                return;
            }
            parts.stage.markShown();
            if (!changed && !parts.pictureLost) return;
            parts.pictureLost = false;
            parts.shown.drawOn(parts.graphics);
            parts.window.present();
        });
        platform::guarded([&parts] { parts.putAwayUnseen(); });
    }
    parts.stage.releaseRemoved();
    parts.inFrame = false;

    if (mustCompose()) {
        parts.window.wakeIn(0);
    } else if (const auto delay = parts.scheduler.nextDelay(parts.running && !waiting())) {
        parts.window.wakeIn(*delay);
    }
}

void Engine::prepare(Node& node, const Node* parent) {
    Parts& parts = *_parts;
    // Nothing of this goes to the screen, wherever it lies; the frames count what they lack themselves.
    constexpr float ANYWHERE = 1e6F;
    parts.rehearsal.reset(parts.window.size());
    Painter painter(parts.rehearsal, Rect{-ANYWHERE, -ANYWHERE, 2 * ANYWHERE, 2 * ANYWHERE}, parts.scene.scaleX());
    if (!parent) parent = node.parent();
    painter.paintAsShown(node, parent ? parent->globalTransform() : Matrix{});
    parts.rehearsal.reset(parts.window.size());
}

void Engine::drawNow() {
    if (_parts->compose()) _parts->forceRedraw();
    _parts->shown.drawOn(_parts->graphics);
}

Node& Engine::scene() {
    return _parts->scene;
}

Node& Engine::overlay() {
    return _parts->overlay;
}

void Engine::setViewport(const Rect& viewport, Size logicalSize) {
    scene().setPosition(viewport.origin());
    scene().setScale(viewport.width / logicalSize.width, viewport.height / logicalSize.height);
    scene().setClip(Rect{0, 0, logicalSize.width, logicalSize.height});
}

Rect Engine::viewport() const {
    const Node& node = _parts->scene;
    return node.clip() ? node.transform().mapRect(*node.clip()) : _parts->windowRect();
}

Size Engine::logicalSize() const {
    return _parts->scene.clip().value_or(_parts->windowRect()).size();
}

void Engine::start() {
    if (!std::exchange(_parts->running, true)) _parts->forceRedraw();
}

void Engine::stop() {
    cancelTouches();
    _parts->running = false;
}

bool Engine::isRunning() const {
    return _parts->running;
}

Node* Engine::hitTest(Point global) {
    return _parts->stage.root().hitTest(global);
}

void Engine::cancelTouches() {
    _parts->touches.cancelAll();
}

Handle Engine::onTouchBegan(std::function<void(const Touch&)> listener) {
    return _parts->touches.began.connect(std::move(listener));
}

Scheduler& Engine::scheduler() {
    return _parts->scheduler;
}

const std::shared_ptr<TextureStore>& Engine::textures() {
    return _parts->textures;
}

}  // namespace engine
