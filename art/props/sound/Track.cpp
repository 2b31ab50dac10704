#include "props/sound/Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string_view>

#include <lame/lame.h>

namespace art::props {
namespace {

constexpr double LOUDNESS = 0.15;
constexpr double CEILING = 0.9;
/// LAME's variable bit rate scale, 0 (best) to 10: the sounds are short and bright, so they keep much detail.
constexpr float MP3_QUALITY = 2;
/// How far a decoder's synthesis filter lags behind the stream: decoders add it to the tag's delay and take it off
/// its padding, so a padding of this much cuts nothing from the end of the stream.
constexpr int DECODER_DELAY = 529;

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

/// The checksum that closes the LAME tag: CRC-16 (polynomial 0x8005, reflected) of the frame's bytes before it.
uint16_t tagChecksum(const unsigned char* bytes, size_t size) {
    uint16_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc;
}

/// Writes the samples to cut from the start and the end of the stream into the LAME tag of `frame`, the info frame.
void retag(unsigned char* frame, size_t size, int delay, int padding) {
    // The Xing header follows the frame's side information; with all four of its fields, the LAME tag follows it.
    constexpr size_t XING_FIELDS = 120;
    constexpr size_t DELAYS = 21;
    constexpr size_t CHECKSUM = 34;
    const std::string_view bytes(reinterpret_cast<const char*>(frame), size);
    size_t xing = bytes.find("Xing");
    if (xing == std::string_view::npos) xing = bytes.find("Info");
    const size_t tag = xing + XING_FIELDS;
    if (xing > 40 || tag + CHECKSUM + 2 > size || bytes[xing + 7] != 0x0F || bytes.substr(tag, 4) != "LAME") {
        throw std::runtime_error("the MP3 encoder wrote no LAME tag");
    }
    frame[tag + DELAYS] = static_cast<unsigned char>(delay >> 4);
    frame[tag + DELAYS + 1] = static_cast<unsigned char>((delay & 0xF) << 4 | padding >> 8);
    frame[tag + DELAYS + 2] = static_cast<unsigned char>(padding & 0xFF);
    const uint16_t checksum = tagChecksum(frame, tag + CHECKSUM);
    frame[tag + CHECKSUM] = static_cast<unsigned char>(checksum >> 8);
    frame[tag + CHECKSUM + 1] = static_cast<unsigned char>(checksum & 0xFF);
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

    // Decoders cut the padding that the tag names, less their own lag, off the end of the stream; Firefox cuts that
    // part two or three times over, and with it the end of the sound. So the stream keeps none past the lag: the
    // silence that fills out the frames goes before the sound, where the tag's delay skips it, the encoder then adds
    // its least padding, one frame, and the tag names just the decoders' lag, which leaves 47 silent samples (2 ms)
    // after the sound in every decoder.
    const std::vector<int16_t> sound = levelled();
    const size_t frame = static_cast<size_t>(lame_get_framesize(encoder.get()));
    std::vector<int16_t> samples((frame - sound.size() % frame) % frame);
    const int lead = static_cast<int>(samples.size());
    samples.insert(samples.end(), sound.begin(), sound.end());
    // What the encoder may need at most: five fourths of the samples and a few frames.
    std::vector<unsigned char> buffer(samples.size() * 5 / 4 + 7200 + 8 * 1024);
    int size = lame_encode_buffer(encoder.get(), samples.data(), samples.data(), static_cast<int>(samples.size()),
                                  buffer.data(), static_cast<int>(buffer.size()));
    if (size < 0) throw std::runtime_error("cannot encode a sound");
    const int rest = lame_encode_flush(encoder.get(), buffer.data() + size, static_cast<int>(buffer.size()) - size);
    if (rest < 0) throw std::runtime_error("cannot encode a sound");
    size += rest;
    if (lame_get_encoder_padding(encoder.get()) != static_cast<int>(frame)) {
        throw std::runtime_error("the MP3 encoder padded a sound by more than a frame");
    }
    // The first frame only reserved room for the tag that tells decoders how much silence to cut at either end, so
    // that a sound starts when it is played.
    const size_t tag = lame_get_lametag_frame(encoder.get(), buffer.data(), static_cast<size_t>(size));
    if (tag == 0 || tag > static_cast<size_t>(size)) throw std::runtime_error("cannot finish an MP3 file");
    retag(buffer.data(), tag, lame_get_encoder_delay(encoder.get()) + lead, DECODER_DELAY);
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
