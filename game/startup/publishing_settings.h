// How the game is known to the store and to the attribution service.
#pragma once

#include <string>

#include "packages/settings-assets/zombie_object.h"

namespace Brackmoor::Game {

struct PublishingSettings : Korvin::ZombieObject<PublishingSettings> {
    std::string StoreUrl;
    // The attribution SDK's developer key.
    std::string DevKey;
};
BOOST_DESCRIBE_STRUCT(PublishingSettings, (), (StoreUrl, DevKey))

}  // namespace Brackmoor::Game
