// The title scene. When the logo splash has finished it runs the start-up: consent, backend, tables, version,
// login and the player's saved game, and then loads the game scene. Every restart of the game comes through
// here.
#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/startup/korvin_package_manager.h"
#include "game/ui/widgets/ui_button.h"

namespace Brackmoor::Game {

class TitleSceneManager : public Component {
public:
    static void Build(Node& root);

    // Starts the sequence. A step that fails ends it with a popup.
    void Init();
    // Shows the sign-in buttons, and ends when a sign-in from them has succeeded.
    Task<> Login();
    void OnClickGoogle() { Run(SignIn(KorvinPackageManager::PlatformType::Google)); }
    void OnClickApple() { Run(SignIn(KorvinPackageManager::PlatformType::Apple)); }
    void OnClickGeust() { Run(SignIn(KorvinPackageManager::PlatformType::Guest)); }
    void LoginResult(KorvinPackageManager::EResultCode result);
    // Counts from the percentage now shown to this one.
    void DrawLoadingText(int target);

protected:
    void Awake() override;
    void Start() override;

private:
    Task<> StartUpOrReport();
    Task<> StartUp();
    Task<> SignIn(KorvinPackageManager::PlatformType platform);
    Task<> CountTo(int target);
    void ShowPercent(float percent);

    Node *objLogin = nullptr, *objtitleloading = nullptr;
    UIButton *buttonGoogle = nullptr, *buttonApple = nullptr, *buttonGuest = nullptr;
    Text* textLoading = nullptr;
    Slider* titleloadingslider = nullptr;

    bool waitToLogin = false;
    int shownPercent = 0;
    TaskId loadingTextRoutine{};
};

}  // namespace Brackmoor::Game
