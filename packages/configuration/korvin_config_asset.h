// The game's identity towards the services. The setters change the loaded asset, not its file.
#pragma once

#include "packages/settings-assets/zombie_object.h"

namespace Korvin {

struct KorvinConfigAsset : ZombieObject<KorvinConfigAsset> {
    static constexpr int UnassignedGameId = 0;

    static int GameId() { return Required()._gameId; }
    static bool IsGameIdAssigned() { return GameId() > UnassignedGameId; }
    // A secret: never log it.
    static std::string AttributionDevKey() { return Required()._attributionDevKey; }
    static void SetAttributionDevKey(std::string key) { Required()._attributionDevKey = std::move(key); }
    static std::string AppleAppId() { return Required()._appleAppId; }
    static void SetAppleAppId(std::string id) { Required()._appleAppId = std::move(id); }

    int _gameId = UnassignedGameId;
    std::string _attributionDevKey, _appleAppId;
};
BOOST_DESCRIBE_STRUCT(KorvinConfigAsset, (), (_gameId, _attributionDevKey, _appleAppId))

}  // namespace Korvin
