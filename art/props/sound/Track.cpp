#include "props/sound/Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace art::props {
namespace {

constexpr double LOUDNESS = 0.15;
constexpr double CEILING = 0.9;

size_t samplesIn(double seconds) {
    return static_cast<size_t>(seconds * Track::RATE);
}

double loudestWindow(const std::vector<double>& samples) {
    const size_t window = samplesIn(0.1);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) {
            energy -= samples[i - window] * samples[i - window];
        }
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void appendLittleEndian(std::string& bytes, size_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
}

}  // namespace

Track::Track(double seconds) : _samples(samplesIn(seconds)) {}

void Track::add(double start, double seconds, const std::function<double(double)>& voice) {
    const size_t first = samplesIn(start);
    for (size_t i = 0; i < samplesIn(seconds) && first + i < _samples.size(); ++i) {
        const double time = static_cast<double>(i) / RATE;
        _samples[first + i] += voice(time) * std::min({1.0, time / 0.0005, (seconds - time) / 0.01});
    }
}

void Track::addRoom(double amount) {
    const std::vector<double> dry = _samples;
    for (const double delay : {0.017, 0.029, 0.043, 0.061, 0.083, 0.109}) {
        for (size_t i = samplesIn(delay); i < dry.size(); ++i) {
            _samples[i] += dry[i - samplesIn(delay)] * amount;
        }
        amount *= -0.7;
    }
}

std::string Track::toWav() const {
    const size_t dataSize = _samples.size() * 2;
    std::string bytes = "RIFF";
    appendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, 16, 4);        // size of the format chunk
    appendLittleEndian(bytes, 1, 2);         // PCM
    appendLittleEndian(bytes, 1, 2);         // channels
    appendLittleEndian(bytes, RATE, 4);      // samples a second
    appendLittleEndian(bytes, RATE * 2, 4);  // bytes a second
    appendLittleEndian(bytes, 2, 2);         // bytes a sample
    appendLittleEndian(bytes, 16, 2);        // bits a sample
    bytes += "data";
    appendLittleEndian(bytes, dataSize, 4);

    const double gain = LOUDNESS / loudestWindow(_samples);
    for (size_t i = 0; i < _samples.size(); ++i) {
        const double fade = std::min(1.0, static_cast<double>(_samples.size() - 1 - i) / (0.04 * RATE));
        const double limited = CEILING * std::tanh(_samples[i] * gain * fade / CEILING);
        appendLittleEndian(bytes, static_cast<uint16_t>(std::lround(limited * INT16_MAX)), 2);
    }
    return bytes;
}

double Resonator::filter(double input, double hertz, double sharpness) {
    // A state-variable filter with trapezoidal integrators, which stays stable while it is swept.
    const double g = std::tan(std::numbers::pi * hertz / Track::RATE);
    const double band = (_band + g * (input - _low)) / (1 + g * (g + 1 / sharpness));
    _low += 2 * g * band;
    _band = 2 * band - _band;
    return band / sharpness;
}

}  // namespace art::props
