// The backend client's settings.
#pragma once

#include "packages/settings-assets/zombie_object.h"

namespace Nimbra::V2::Client {

class NimbraConfigAsset : public Korvin::ZombieObject<NimbraConfigAsset> {
public:
    static constexpr const char* DefaultFunctionName = "nimbra_app_settings_v2";
    static constexpr const char* DefaultRegion = "us-central1";

    // Reads the file at each call.
    static Asset Load() {
        if (Asset asset = ZombieObject::Load()) return asset;
        throw Engine::ApplicationException("NimbraConfigAsset load fail");
    }

    const std::string& FirebaseFunctionName() const { return _firebaseFunctionName; }
    const std::string& FirebaseRegion() const { return _firebaseRegion; }
    // The secret end of every pack's key. It is never logged.
    const std::string& PackKeyBase() const { return _packKeyBase; }

private:
    std::string _firebaseFunctionName = DefaultFunctionName;
    std::string _firebaseRegion = DefaultRegion;
    std::string _packKeyBase;

    BOOST_DESCRIBE_CLASS(NimbraConfigAsset, (), (), (),
                         (_firebaseFunctionName, _firebaseRegion, _packKeyBase))
};

}  // namespace Nimbra::V2::Client
