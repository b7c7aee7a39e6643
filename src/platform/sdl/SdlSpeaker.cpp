/*
 * Plays effects and music through SDL_mixer. Effects are loaded once per file and kept, while
 * music is loaded anew on each call. `playEffect` records which id a channel was given, and
 * `stopEffect` searches that record for the channel to halt.
 */
#include "platform/sdl/SdlSpeaker.h"

#include <algorithm>

#include "engine/Assets.h"

namespace platform {
namespace {

constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kWithoutEnd = -1;

} // namespace

SdlSpeaker::SdlSpeaker(bool hasDevice) : hasDevice(hasDevice) {
    if (hasDevice) Mix_AllocateChannels(kChannelCount);
}

void SdlSpeaker::playEffect(engine::EffectId id, const std::filesystem::path& file, bool loop) {
    if (!hasDevice) return;
    auto& effect = effects[file];
    // A failed load leaves an empty entry behind, so the next call for the same file tries again.
    if (!effect) effect.reset(Mix_LoadWAV(file.c_str()));
    if (!effect) throw engine::AssetError(file);
    // With every channel busy, one more sound would not be missed.
    const int channel = Mix_PlayChannel(kAnyChannel, effect.get(), loop ? kWithoutEnd : 0);
    if (channel >= 0) channels.at(channel) = id;
}

void SdlSpeaker::stopEffect(engine::EffectId id) {
    const auto channel = std::ranges::find(channels, id);
    // Channels start out with id 0, so an id of 0 would match one that was never used. Without a
    // device they all stay 0, and nothing is halted.
    if (id != 0 && channel != channels.end()) Mix_HaltChannel(int(channel - channels.begin()));
}

void SdlSpeaker::loopMusic(const std::filesystem::path& file) {
    if (!hasDevice) return;
    music.reset(Mix_LoadMUS(file.c_str()));
    if (!music || Mix_PlayMusic(music.get(), kWithoutEnd) != 0) throw engine::AssetError(file);
}

void SdlSpeaker::stopMusic() {
    if (hasDevice) Mix_HaltMusic();
}

void SdlSpeaker::setEffectsVolume(float volume) {
    // SDL_mixer counts volume up to 128, so 0.5 becomes 64.
    if (hasDevice) Mix_Volume(kAllChannels, int(volume * MIX_MAX_VOLUME));
}

void SdlSpeaker::setMusicVolume(float volume) {
    if (hasDevice) Mix_VolumeMusic(int(volume * MIX_MAX_VOLUME));
}

} // namespace platform
