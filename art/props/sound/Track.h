#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art::props {

/// A mono recording that voices are mixed into. Times are in seconds.
class Track {
public:
    static constexpr int RATE = 22050;

    explicit Track(double seconds);

    /// Mixes in `voice`, which is given the time since `start`. Its ends are ramped so that it never clicks.
    void add(double start, double seconds, const std::function<double(double)>& voice);

    /// Adds the early reflections of a small room; `amount` is the level of the first.
    void addRoom(double amount);

    /// An MP3 file, levelled so that the loudest tenth of a second is equally loud in every track.
    std::string toMp3() const;

private:
    std::vector<int16_t> levelled() const;

    std::vector<double> _samples;
};

/// A band-pass filter with unit gain at its centre, which may move from sample to sample.
class Resonator {
public:
    double filter(double input, double hertz, double sharpness);

private:
    double _low = 0;
    double _band = 0;
};

}  // namespace art::props
