// The sounds of things in and around the shop: money, tools and machines.
#pragma once

#include "bake/sound/Sounds.h"

namespace bake::sound {

Samples paperRustle();
Samples fallingCoins();
Samples cartRattle();

Samples hammerKnock();
Samples pumpPuff();
Samples sprayHiss();
Samples binLidClang();
Samples sawStrokes(); // loops
Samples weldingCrackle();

Samples deliveryTruck();
Samples tickingClock();

} // namespace bake::sound
