// The terms form's font in each language.
#pragma once

#include <optional>
#include <string>

#include "engine/render/font.h"

namespace Korvin::Policies::UserAgreement {

class IFontAssetProvider {
public:
    virtual ~IFontAssetProvider() = default;
    virtual std::optional<Engine::Font> GetFontAsset(const std::string& localizationCode) const = 0;
};

// From the settings file KorvinConsentFontAssetSet. A language without a font of its own gets the English
// one.
class FontAssetProvider final : public IFontAssetProvider {
public:
    std::optional<Engine::Font> GetFontAsset(const std::string& localizationCode) const override;
};

}  // namespace Korvin::Policies::UserAgreement
