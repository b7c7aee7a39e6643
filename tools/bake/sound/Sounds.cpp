// The list that ties each sound file of the game to the function that synthesises it.
#include "bake/sound/Sounds.h"

#include "bake/sound/Foley.h"
#include "bake/sound/Formats.h"
#include "bake/sound/Jingles.h"
#include "bake/sound/Music.h"

#include <stdexcept>

namespace bake::sound {
namespace {

// Pairs each output path with the function that makes its samples, and encodes the result. The
// table holds only function pointers, so listing the recipes costs no synthesis. encode calls the
// function and picks the format from the ending of the path.
constexpr Recipe kRecipes[] = {
    {"sound/click.mp3", smallPop},
    {"sounds/btnclick.wav", roundPop},
    {"sounds/calbtn.mp3", tillBeep},
    {"sounds/itempick.mp3", risingBlip},
    {"sounds/sparkle.wav", sparkle},
    {"sounds/game start.mp3", openingFanfare},
    {"sounds/customer served - 3.mp3", thankYouChime},
    {"sounds/hurryuptime.mp3", hurryUpCall},
    {"sounds/note.wav", paperRustle},
    {"sounds/coins.mp3", fallingCoins},
    {"sounds/cart.mp3", cartRattle},
    {"sounds/hammering.mp3", hammerKnock},
    {"sounds/pump.wav", pumpPuff},
    {"sounds/spray.mp3", sprayHiss},
    {"sounds/metal_bin_lid_close.mp3", binLidClang},
    {"sounds/saw.mp3", sawStrokes},
    {"sounds/fizzle.mp3", weldingCrackle},
    {"sounds/Truck Idle And Pull Off.mp3", deliveryTruck},
    {"sounds/clock ticking.mp3", tickingClock},
    {"sounds/mainmusic.mp3", shopTune},
};

} // namespace

// The span refers to a static array, so callers may keep references to its recipes, as the sound
// jobs do.
std::span<const Recipe> recipes() {
    return kRecipes;
}

std::string encode(const Recipe& recipe) {
    // The ending is matched exactly, capitals included. A path with any other ending throws before
    // its sound is made.
    if (recipe.path.ends_with(".wav")) {
        return toWav(recipe.make());
    }
    if (recipe.path.ends_with(".mp3")) {
        return toMp3(recipe.make());
    }
    throw std::runtime_error("unknown sound format: " + std::string(recipe.path));
}

} // namespace bake::sound
