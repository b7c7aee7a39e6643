/*
 * Gathers the paths of the sound files and passes a path to the engine's effect player. The
 * constants are inline, so the sources that include them share one definition.
 */
#pragma once

#include "engine/Engine.h"

/// The game's sound files, named by what they tell the player.
namespace game::Sounds {

// The title screen hands this to loopMusic instead of play, so it follows the music volume and not
// the effects volume.
inline constexpr const char* kMusic = "sounds/mainmusic.mp3";
inline constexpr const char* kClick = "sounds/btnclick.wav";
// The result screens' buttons use this one in place of kClick; its folder is sound, not sounds.
inline constexpr const char* kResultClick = "sound/click.mp3";
inline constexpr const char* kSparkle = "sounds/sparkle.wav";
inline constexpr const char* kLevelStart = "sounds/game start.mp3";
inline constexpr const char* kServed = "sounds/customer served - 3.mp3";
inline constexpr const char* kHurryUp = "sounds/hurryuptime.mp3";
inline constexpr const char* kTicking = "sounds/clock ticking.mp3";
inline constexpr const char* kKey = "sounds/calbtn.mp3";
inline constexpr const char* kPick = "sounds/itempick.mp3";
inline constexpr const char* kPaper = "sounds/note.wav";
inline constexpr const char* kCoins = "sounds/coins.mp3";
inline constexpr const char* kCart = "sounds/cart.mp3";
inline constexpr const char* kHammer = "sounds/hammering.mp3";
inline constexpr const char* kWeld = "sounds/fizzle.mp3";
inline constexpr const char* kSaw = "sounds/saw.mp3";
inline constexpr const char* kSpray = "sounds/spray.mp3";
inline constexpr const char* kPump = "sounds/pump.wav";
inline constexpr const char* kBinLid = "sounds/metal_bin_lid_close.mp3";
inline constexpr const char* kTruck = "sounds/Truck Idle And Pull Off.mp3";

inline engine::EffectId play(const char* sound) {
    return engine::audio().playEffect(sound);
}

} // namespace game::Sounds
