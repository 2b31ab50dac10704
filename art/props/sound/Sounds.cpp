/*
 * Synthesises the game's sound effects from decaying sine waves and filtered noise, and writes
 * each as an MP3. Every generator mixes voices into a Track of its own, most then add the
 * reflections of a room, and the finished tracks are encoded together. Encoding levels a track as
 * a whole, so the levels given here count only in relation to others in the same track. The room
 * has to come after the last voice, since it reflects just what is already mixed in.
 */
#include "props/Jobs.h"
#include "props/draw/Noise.h"
#include "props/sound/Track.h"

#include <array>
#include <cmath>

namespace art::props {
namespace {

/// One way in which a struck body rings: frequency as a multiple of the pitch, level, and seconds to fall to 1/e.
struct Mode {
    double ratio;
    double level;
    double decay;
};

// The second mode lies so close to the first that the two beat: at 1046.5 Hz they are 4.2 Hz
// apart, a slow shimmer. Pitch times ratio must stay below 11025 Hz, half of Track::RATE, or the
// mode folds back as a false tone; the highest here is 1568 * 5.4 = 8467 Hz.
const std::vector<Mode> BRASS_BELL{
    {1, 1, 0.32}, {1.004, 0.5, 0.3}, {2, 0.35, 0.2}, {2.76, 0.28, 0.13}, {5.4, 0.1, 0.05}};
const std::vector<Mode> SMALL_COIN{{1, 1, 0.11}, {1.51, 0.4, 0.07}, {2.32, 0.25, 0.04}};
const std::vector<Mode> WOODEN_BAR{{1, 1, 0.11}, {3.93, 0.3, 0.03}, {9.2, 0.08, 0.01}};
const std::vector<Mode> BOARD{{1, 1, 0.022}, {1.72, 0.7, 0.016}, {2.9, 0.5, 0.01}};
const std::vector<Mode> BONE{{1, 1, 0.006}, {1.47, 0.7, 0.005}, {2.1, 0.4, 0.003}};

void strike(Track& track, double start, double hertz, double level, const std::vector<Mode>& modes) {
    for (const Mode& mode : modes) {
        // After seven decay times a mode has fallen to e^-7, about a thousandth, so ending it
        // there is not heard. Whatever runs past the end of the track is dropped by add.
        track.add(start, mode.decay * 7, [&](double t) {
            return level * mode.level * std::exp(-t / mode.decay) * std::sin(TURN * hertz * mode.ratio * t);
        });
    }
}

Track applause() {
    constexpr double SECONDS = 1.9;
    Track track(SECONDS);
    Chance chance(11);
    for (int person = 0; person < 16; ++person) {
        const double hollow = chance.between(700, 2300);
        const double period = chance.between(0.17, 0.27);
        for (double start = chance.between(0, 0.25); start < SECONDS; start += period * chance.between(0.9, 1.1)) {
            // Both factors depend on when the clap starts: the crowd swells over the first quarter
            // second and thins out from 0.9 s to the end.
            const double level =
                chance.between(0.5, 1) * smoothStep(-0.15, 0.25, start) * smoothStep(SECONDS, 0.9, start);
            // A new filter for each clap, so that no ringing carries over from the last one.
            // Capturing it by reference works because add calls the voice at once, sample after
            // sample.
            Resonator palms;
            track.add(start, 0.06, [&](double t) {
                return palms.filter(chance.between(-1, 1) * level * std::exp(-t / 0.008), hollow, 2.2);
            });
        }
    }
    track.addRoom(0.45);
    return track;
}

Track bell() {
    Track track(1.2);
    strike(track, 0, 1046.5, 0.8, BRASS_BELL);
    strike(track, 0.14, 1568, 0.8, BRASS_BELL);
    track.addRoom(0.15);
    return track;
}

Track blankThrow() {
    Track track(0.65);
    strike(track, 0, 392, 0.9, WOODEN_BAR);
    strike(track, 0.16, 293.7, 1, WOODEN_BAR);
    track.addRoom(0.15);
    return track;
}

Track diceRoll() {
    Track track(0.8);
    Chance chance(5);
    for (const double firstTouch : {0.0, 0.045}) {
        double start = firstTouch;
        double flight = chance.between(0.12, 0.14);
        // Each die touches down 13 times, as 0.83^12 = 0.107 is still above 0.1. The flights
        // shorten along with the level, so the knocks crowd together as the die settles; touches
        // after the end of the track add nothing.
        for (double level = 1; level > 0.1; level *= 0.83) {
            strike(track, start, chance.between(1900, 2900), level * 0.8, BONE);
            strike(track, start, chance.between(330, 430), level * 0.55, BOARD);
            start += flight;
            flight *= chance.between(0.72, 0.88);
        }
    }
    track.addRoom(0.2);
    return track;
}

/// A good-natured chuckle: five breathy "ha" on a falling pitch.
Track laugh() {
    constexpr std::array FORMANTS{780.0, 1220.0, 2650.0};
    Track track(1.1);
    Chance chance(3);
    for (int syllable = 0; syllable < 5; ++syllable) {
        std::array<Resonator, FORMANTS.size()> mouth;
        double phase = 0;
        track.add(syllable * 0.175, 0.17, [&](double t) {
            // The phase is summed step by step because the pitch glides and trembles; computing it
            // from t times the pitch would make the wave jump. The first syllable glides from 324
            // Hz down to about 248 Hz, the last starts from 204 * 1.08 = 220 Hz.
            phase += (300 - syllable * 24) * (1.08 - t * 1.5) * chance.between(0.96, 1.04) / Track::RATE;
            double cords = 0;
            for (int harmonic = 1; harmonic <= 14; ++harmonic) {
                cords += std::sin(TURN * phase * harmonic) / std::pow(harmonic, 1.2);
            }
            // Breath comes first and makes the "h"; the cords join from 0.03 s and are gone by
            // 0.15 s, before the breath is.
            const double source = cords * smoothStep(0.03, 0.055, t) * smoothStep(0.15, 0.08, t) +
                                  chance.between(-0.35, 0.35) * smoothStep(0, 0.03, t) * smoothStep(0.17, 0.02, t);
            double voice = source * 0.08;
            for (size_t i = 0; i < mouth.size(); ++i) {
                voice += mouth[i].filter(source, FORMANTS[i] * (1 - syllable * 0.02), 7) / static_cast<double>(i + 1);
            }
            return voice * (1 - syllable * 0.13);
        });
    }
    track.addRoom(0.2);
    return track;
}

Track coin() {
    Track track(0.6);
    strike(track, 0, 1976, 0.7, SMALL_COIN);
    strike(track, 0.07, 2637, 1, SMALL_COIN);
    strike(track, 0.15, 3136, 0.45, SMALL_COIN);
    return track;
}

/// A swish that ends in a checker's knock; it is heard at every turn, so it stays soft.
Track whip() {
    Track track(0.34);
    Chance chance(8);
    Resonator air;
    track.add(0, 0.19, [&](double t) {
        const double swell = smoothStep(0, 0.13, t) * smoothStep(0.19, 0.13, t);
        // The centre sweeps up from 450 Hz to about 3000 Hz at 0.19 s, while the swell peaks at
        // 0.13 s. The knock at 0.17 s falls into its tail.
        return air.filter(chance.between(-1, 1), 450 * std::exp(t * 10), 3) * swell;
    });
    strike(track, 0.17, 480, 0.5, BOARD);
    strike(track, 0.17, 1700, 0.3, BONE);
    track.addRoom(0.15);
    return track;
}

Track alarm() {
    Track track(0.9);
    for (const double start : {0.0, 0.11, 0.36, 0.47}) {
        // Whole-number ratios make this a clear tone, unlike the struck bodies above.
        strike(track, start, 880, 1, {{1, 1, 0.06}, {2, 0.3, 0.04}, {3, 0.15, 0.02}});
    }
    return track;
}

void publishSounds(Output& output) {
    // The first entry spells out its pair because the type of the whole list is deduced from it.
    for (const auto& [name, track] : {std::pair{"Applause", applause()},
                                      {"Bell", bell()},
                                      {"BlankThrow", blankThrow()},
                                      {"DiceRoll", diceRoll()},
                                      {"Laugh", laugh()},
                                      {"Coin", coin()},
                                      {"Whip", whip()},
                                      {"Alarm", alarm()}}) {
        output.addFile(std::string("app/sounds/") + name + ".mp3", track.toMp3());
    }
}

}  // namespace

void addSoundJob(std::vector<Job>& jobs) {
    jobs.push_back({"sounds", {"props/draw", "props/sound"}, "", publishSounds});
}

}  // namespace art::props
