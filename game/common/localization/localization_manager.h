// Chooses the game's language and looks its texts up by key. A key without a text is shown as it is.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "engine/core/format.h"
#include "engine/host/locale.h"
#include "game/common/localization/localization_language.h"
#include "game/common/singleton.h"
#include "game/data/assets/pre_localization.h"

namespace Brackmoor {

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    // No member at all until Init or SetLanguage; that reads as English.
    LocalizationLanguage CurrentLanguage{};

    // Applies the player's stored choice, else the device's language.
    void Init();
    // Stores the choice and redraws every localized text.
    void SetLanguage(LocalizationLanguage language);
    void SetLanguage(const Locale& systemLanguage);
    static std::string GetLanguageCode(LocalizationLanguage language);
    // CurrentLanguage if the game supports it, else English.
    LocalizationLanguage GetCurrentSystemLanguage() const;

    // Takes the bytes of Localization.csv.
    Task<> LoadNimbraTable(Bytes bytes);

    std::string GetLocalization(std::string_view id) const;
    template <class... Args>
    std::string GetLocalization(std::string_view id, const Args&... args) const {
        return Format(GetLocalization(id), args...);
    }
    std::string GetLocalizationByLanguage(std::string_view id, LocalizationLanguage language) const;
    // Turns a written \n or #n into a line feed.
    static std::string ReplaceSpecialCharacter(std::string_view text);

    // The few texts that are needed before the others have been downloaded.
    void LoadPreLocalization();
    std::string GetPreLocalization(std::string_view id) const;

    // Redraws the localized texts everywhere, or at and below a node.
    void Refresh();
    void Refresh(Node& root);
    // For texts that a screen fills itself, which the change of language does not reach: `redraw` runs
    // after every change until `owner` is destroyed, inactive or not.
    static void RedrawOnLanguageChange(const Object& owner, std::function<void()> redraw);

protected:
    bool DontDestroyOnload() const override { return true; }

private:
    Data::PreLocalization preLocalization;
};

// The text of a key in the current language, with any arguments filled in.
template <class... Args>
std::string Localize(std::string_view id, const Args&... args) {
    return LocalizationManager::Instance().GetLocalization(id, args...);
}

}  // namespace Brackmoor
