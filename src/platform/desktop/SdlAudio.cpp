/*
 * Plays short sound effects through SDL_mixer. The first `load` opens the audio device, and the
 * outcome is kept, so later calls neither open it again nor decode anything if that failed.
 * Decoded effects wait in a map by name, from which `play` starts them.
 */
#include "platform/desktop/SdlAudio.h"

#include "platform/Guard.h"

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

// An MP3 file starts with an ID3 tag or straight with a frame, whose first eleven bits are ones.
// Bytes 0xFF 0xFB pass, since 0xFB & 0xE0 is 0xE0.
bool looksLikeMp3(std::string_view file) {
    constexpr unsigned char FRAME_SYNC = 0xE0;
    return file.starts_with("ID3") || (file.size() > 1 && static_cast<unsigned char>(file[0]) == 0xFF &&
                                       (static_cast<unsigned char>(file[1]) & FRAME_SYNC) == FRAME_SYNC);
}

std::string whyUndecodable(std::string_view file) {
    // Copied before `Mix_Init` below, which can put an error of its own in its place.
    const std::string said = Mix_GetError();
    if (looksLikeMp3(file) && (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        return "SDL_mixer has no MP3 decoder, which it takes from libmpg123 (" + std::string(Mix_GetError()) + ")";
    }
    return "SDL_mixer says \"" + said + "\"";
}

}  // namespace

SdlAudio::~SdlAudio() {
    // The effects go while the mixer is still open, as `Mix_FreeChunk` belongs before
    // `Mix_CloseAudio`.
    _effects.clear();
    if (!_open.value_or(false)) return;
    Mix_CloseAudio();
    Mix_Quit();
}

void SdlAudio::load(const std::string& name, Bytes file) {
    if (!_open.has_value()) _open = openDevice();
    if (!*_open) return;
    auto& effect = _effects[name];
    // A second load under one name replaces the first. A failed one leaves an empty entry, which
    // `play` passes over.
    effect.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    // Said once: where one sound fails, the others most likely fail the same way.
    if (!effect && !std::exchange(_toldUndecodable, true)) {
        faults().emit("the sound \"" + name + "\" can't be decoded: " + whyUndecodable(file) +
                      ". It and any other sound that fails so stay silent; the game goes on.");
    }
}

void SdlAudio::play(const std::string& name) {
    constexpr int ANY_VOICE = -1;
    const auto effect = _effects.find(name);
    if (effect != _effects.end() && effect->second) Mix_PlayChannel(ANY_VOICE, effect->second.get(), 0);
}

}  // namespace platform
