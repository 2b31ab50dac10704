#include "platform/desktop/SdlAudio.h"

namespace platform {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
/// About 23 ms: a checker is heard as it lands.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES = 16;

}  // namespace

SdlAudio::SdlAudio() : _open(Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0) {
    if (_open) Mix_AllocateChannels(VOICES);
}

SdlAudio::~SdlAudio() {
    _effects.clear();
    if (_open) Mix_CloseAudio();
}

void SdlAudio::load(const std::string& name, Bytes wav) {
    if (_open) _effects[name].reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
}

void SdlAudio::play(const std::string& name) {
    constexpr int ANY_VOICE = -1;
    const auto effect = _effects.find(name);
    if (effect != _effects.end() && effect->second) Mix_PlayChannel(ANY_VOICE, effect->second.get(), 0);
}

}  // namespace platform
