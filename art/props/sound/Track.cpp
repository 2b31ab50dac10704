#include "props/sound/Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <stdexcept>

#include <lame/lame.h>

namespace art::props {
namespace {

constexpr double LOUDNESS = 0.15;
constexpr double CEILING = 0.9;
/// LAME's variable bit rate scale, 0 (best) to 10: the sounds are short and bright, so they keep much detail.
constexpr float MP3_QUALITY = 2;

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

std::vector<int16_t> Track::levelled() const {
    const double gain = LOUDNESS / loudestWindow(_samples);
    std::vector<int16_t> levelled(_samples.size());
    for (size_t i = 0; i < _samples.size(); ++i) {
        const double fade = std::min(1.0, static_cast<double>(_samples.size() - 1 - i) / (0.04 * RATE));
        const double limited = CEILING * std::tanh(_samples[i] * gain * fade / CEILING);
        levelled[i] = static_cast<int16_t>(std::lround(limited * INT16_MAX));
    }
    return levelled;
}

std::string Track::toMp3() const {
    const std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> encoder(lame_init(), lame_close);
    if (!encoder) throw std::runtime_error("cannot start the MP3 encoder");
    lame_set_in_samplerate(encoder.get(), RATE);
    lame_set_out_samplerate(encoder.get(), RATE);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_mode(encoder.get(), MONO);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_quality(encoder.get(), MP3_QUALITY);
    lame_set_quality(encoder.get(), 0);  // the slowest, most careful search
    if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("the MP3 encoder refuses its settings");

    std::vector<int16_t> samples = levelled();
    // What the encoder may need at most: five fourths of the samples and a few frames.
    std::vector<unsigned char> buffer(samples.size() * 5 / 4 + 7200 + 8 * 1024);
    int size = lame_encode_buffer(encoder.get(), samples.data(), samples.data(), static_cast<int>(samples.size()),
                                  buffer.data(), static_cast<int>(buffer.size()));
    if (size < 0) throw std::runtime_error("cannot encode a sound");
    const int rest = lame_encode_flush(encoder.get(), buffer.data() + size, static_cast<int>(buffer.size()) - size);
    if (rest < 0) throw std::runtime_error("cannot encode a sound");
    size += rest;
    // The first frame only reserved room for the tag that tells decoders how much silence the encoder added at
    // either end; they cut it off, so a sound starts when it is played.
    const size_t tag = lame_get_lametag_frame(encoder.get(), buffer.data(), static_cast<size_t>(size));
    if (tag == 0 || tag > static_cast<size_t>(size)) throw std::runtime_error("cannot finish an MP3 file");
    return {reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(size)};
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
