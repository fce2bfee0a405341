/*
 * Shows a start button and runs the caller's action when it is pressed. Show stores the action in
 * place of the last one, and OnClickedGameStart hides the popup before running it.
 */
#include "game/ui/rewards/game_start_popup.h"

#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {

void GameStartPopup::Build(Node& root) {
    GameStartPopup& popup = root.Add<GameStartPopup>();
    const Kit::Window window = Kit::AddWindow(popup, {920, 560}, "GameStart_Title");
    Node& items =
        AddRow(window.Body, "buttonItems", 24).GetRect().StretchAcross(Alignment::Top, -20, 190).GetNode();
    for (const char* icon : {"icon_horn", "icon_keeper", "icon_thunder", "icon_snowstorm"})
        Kit::RectOf(Kit::IconButton(items, "buttonItem", Kit::Tone::Purple, icon)).SetSize({180, 188});
    Kit::TextButton(Kit::ButtonRow(window.Body), "buttonGameStart", Kit::Tone::Green, "GameStart_Button")
        .OnClick.Add([&popup] { popup.OnClickedGameStart(); });
}

void GameStartPopup::Show(std::function<void()> onClicked) {
    OnClickedGameStartEvent = std::move(onClicked);
    GetNode().SetActive(true);
}

void GameStartPopup::OnClickedGameStart() {
    Hide();
    // The action runs from a copy, so it can call Show and replace the stored one while it is
    // still running. An empty action just leaves the popup hidden.
    if (const auto action = OnClickedGameStartEvent) action();
}

}  // namespace Brackmoor::Game
