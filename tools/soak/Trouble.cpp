#include "soak/Trouble.h"

#include "support/FakePlatform.h"

namespace soak {
namespace {

/// On average one fault in this many milliseconds.
constexpr double MEAN_GAP = 20'000;
/// Every address that the client asks for.
constexpr const char* WEB = "http";

}  // namespace

Trouble::~Trouble() {
    mendAll();
}

void Trouble::step(platform::Milliseconds span) {
    const platform::Milliseconds now = _platform.clock().now();
    for (int kind = 0; kind < KINDS; ++kind) {
        if (_until[kind] != 0 && now >= _until[kind]) mend(static_cast<Kind>(kind));
    }
    if (std::bernoulli_distribution(std::min(1.0, span / MEAN_GAP))(_random)) {
        start(static_cast<Kind>(std::uniform_int_distribution<int>(0, KINDS - 1)(_random)));
    }
}

void Trouble::start(Kind kind) {
    support::FakeNetwork& network = _platform.network();
    support::FakeLink* link = network.links.empty() ? nullptr : &network.lastLink();
    if (_until[kind] != 0) return;
    if ((kind == CUT || kind == STALL || kind == FRAGMENT) && !(link && link->isOpen())) return;

    const platform::Milliseconds now = _platform.clock().now();
    // Long enough, now and then, for the client to give up on pings, or the stand-in on a seat.
    const platform::Milliseconds length = std::uniform_real_distribution<double>(500, 16'000)(_random);
    switch (kind) {
        case CUT: link->cut(); break;
        case STALL: link->stall(true); break;
        case FRAGMENT: link->fragment = std::uniform_int_distribution<size_t>(1, 9)(_random); break;
        case DOWNLOADS: _platform.http().fail(WEB); break;
        case WRITES: _platform.storage().failWrites = true; break;
        case KINDS: return;
    }
    ++_count;
    _lastFault = now;
    _until[kind] = kind == CUT ? now + 1 : now + length;
}

void Trouble::mend(Kind kind) {
    support::FakeNetwork& network = _platform.network();
    _until[kind] = 0;
    _lastFault = _platform.clock().now();
    switch (kind) {
        case CUT: break;
        // A stall or pieces belong to the link on which they began; a newer link never had them.
        case STALL:
            for (const auto& link : network.links) link->stall(false);
            break;
        case FRAGMENT:
            for (const auto& link : network.links) link->fragment = 0;
            break;
        case DOWNLOADS: _platform.http().forget(WEB); break;
        case WRITES: _platform.storage().failWrites = false; break;
        case KINDS: break;
    }
}

void Trouble::mendAll() {
    for (int kind = 0; kind < KINDS; ++kind) {
        if (_until[kind] != 0) mend(static_cast<Kind>(kind));
    }
}

bool Trouble::quietFor(platform::Milliseconds span) const {
    for (const platform::Milliseconds until : _until) {
        if (until != 0) return false;
    }
    return _platform.clock().now() - _lastFault >= span;
}

}  // namespace soak
