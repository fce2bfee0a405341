// The settings: sound, language, account, legal pages and support.
#pragma once

#include "game/ui/popups/base_popup.h"

namespace Brackmoor::Game {

class SettingPopup : public BasePopup {
public:
    static void Build(Node& root);

    void Show();

private:
    void DrawSoundMarks();
    void OnClickedBGM();
    void OnClickedSFX();
    void OnClickedQnA();
    void OnClickedLanguage();
    void OnClickedRestore();
    void OnClickedPlatformLink();
    void OnClickPrivacyPolicy();
    void OnClickTermsOfService();

    // Build sets these and the two marks below, and Show uses them without a null check, so Build
    // must run first. They point into the popup's nodes and own nothing.
    Text *textUid = nullptr, *textVersion = nullptr;
    Node *objectMuteBGM = nullptr, *objectMuteSFX = nullptr;
};

}  // namespace Brackmoor::Game
