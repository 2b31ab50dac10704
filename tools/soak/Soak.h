#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "soak/Tamper.h"
#include "soak/Trouble.h"
#include "support/Driver.h"

namespace soak {

struct Settings {
    std::uint64_t seed = 1;
    int games = 10;
    /// Cuts, stalls and splits the link, and fails downloads and writes.
    bool faults = false;
    /// Changes, drops, repeats and reorders what the server sends. Positions are then not judged.
    bool hostile = false;
    /// Tells of each game on standard error.
    bool verbose = false;
};

struct Tally {
    int games = 0;   ///< Games played to their end.
    int faults = 0;  ///< Faults of the outside world and frames tampered with.
    int desyncs = 0;
    int stuck = 0;
};

/// Plays whole games of every variant by touches, with the real client against the stand-in on a virtual clock.
/// Between games it touches whatever it finds, switches languages, and logs out and in again. A run stops at
/// the first position that differs from the referee's, or at the first screen that the player can't leave.
class Soak {
public:
    explicit Soak(Settings settings);
    ~Soak();

    Tally run();
    /// What went wrong, when the run stopped early.
    const std::string& trouble() const { return _trouble; }

private:
    enum class Outcome { ENDED, LEFT, STUCK, DESYNC };

    void start();
    bool goHome();
    bool isHome() const;
    /// Whether the splash has shown why it can't go on, with no button, for long enough.
    bool hasGivenUp();
    Outcome playGame(standin::Variant variant);
    void tell(standin::Variant variant, Outcome outcome, platform::Milliseconds begun);
    bool judge();
    void wander();
    void switchLanguage();
    void logOutAndIn();

    void wait(platform::Milliseconds span);
    bool tapFirst(std::initializer_list<const char*> paths);
    /// Taps a button that a touch can reach, in the topmost dialog or anywhere, but none of those names.
    bool tapAnyButton(bool inTopDialog, std::initializer_list<std::string_view> except = {});
    bool chance(double probability) { return std::bernoulli_distribution(probability)(_random); }
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(_random); }

    const Settings _settings;
    std::mt19937_64 _random;
    support::Driver _driver;
    std::unique_ptr<Trouble> _faults;
    std::unique_ptr<Tamper> _tamper;
    Tally _tally;
    int _moves = 0;
    std::optional<platform::Milliseconds> _givenUpSince;
    std::string _trouble;
};

}  // namespace soak
