// Components that keep the text component on their node in the current language.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class TextRenderer;
}

namespace Korvin::Table::Extension::Localization {

// Gives the text the language's font and, when asked to, its material.
class BaseTMPFont : public Engine::Component {
public:
    // Leaves font and material alone.
    bool IsPreserve = false;
    bool IsCustomMaterial = false;
    // A part of the material's name, for each language index.
    std::vector<std::string> selectMaterialNames;

    // An empty code stands for the current language.
    virtual void SetFont(const std::string& isoCode = {});
    virtual void SetMaterial(const std::string& isoCode = {});
    // Called when the language or the scene changes.
    virtual void Refresh();

    // The text component of the same node. Throws InvalidOperationException when it has none.
    Engine::TextRenderer& Text() const;

protected:
    void Start() override;
};

// Shows the text of a key: `label.GetNode().Add<LocalizationText>("Common_Confirm")`.
class LocalizationText : public BaseTMPFont {
public:
    explicit LocalizationText(std::string stringId = {}) : StringId(std::move(stringId)) {}

    std::string StringId;
    // While it shows a language that its caller chose, refreshes leave it alone.
    bool IsOtherLanguage = false;

    void SetText();
    void SetText(std::string stringId);
    void SetText(std::string stringId, const std::string& isoCode);
    bool IsNullOrEmpty() const;
    void Refresh() override;

protected:
    void Start() override;

private:
    bool IsTextSet() const;

    std::string lookedUp;
};

}  // namespace Korvin::Table::Extension::Localization
