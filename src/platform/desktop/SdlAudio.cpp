#include "platform/desktop/SdlAudio.h"

namespace platform {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
/// About 23 ms: a checker is heard as it lands.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES = 16;

bool openDevice() {
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0) return false;
    Mix_AllocateChannels(VOICES);
    return true;
}

}  // namespace

SdlAudio::~SdlAudio() {
    _effects.clear();
    if (_open.value_or(false)) Mix_CloseAudio();
}

void SdlAudio::load(const std::string& name, Bytes file) {
    if (!_open.has_value()) _open = openDevice();
    if (*_open) _effects[name].reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
}

void SdlAudio::play(const std::string& name) {
    constexpr int ANY_VOICE = -1;
    const auto effect = _effects.find(name);
    if (effect != _effects.end() && effect->second) Mix_PlayChannel(ANY_VOICE, effect->second.get(), 0);
}

}  // namespace platform
