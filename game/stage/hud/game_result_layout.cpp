/*
 * Builds the node tree of the result panel: a dimming blocker and, over it, the three faces for
 * win, continue and loss. Build adds the component first, lets BuildWin, BuildContinue and
 * BuildLose fill its pointers, and then switches the root off, so nothing is seen until Show. The
 * helpers give the faces a common frame, message and button column. What the buttons do is
 * attached in Awake, not here.
 */
#include "game/stage/hud/game_result_panel.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {
namespace {

constexpr Vec2 WideButton{600, 136};

// A window under a large emblem. It springs in whenever it is shown.
Kit::Window AddFace(Node*& face, Node& panel, std::string name, float height, std::string titleKey,
                    std::string_view emblem, Color rays) {
    // The caller's pointer is set through the reference, so BuildWin can hang its sparks on
    // *objectWin right after the call.
    face = &AddRect(panel, std::move(name)).GetNode();
    Kit::AddShowAndHide(*face, *face);
    // Half the window's height plus 90: for the win face, 760 / 2 + 90 = 470. Rays and emblem
    // share this point, and the rays are added first so that the emblem lies over them.
    const Vec2 above{0, height / 2 + 90};
    Kit::Rays(*face, "rays", rays).GetRect().Place(above, {900, 900});
    Kit::Icon(*face, "emblem", emblem).GetRect().Place(above, {300, 300});
    const Kit::Window window = Kit::AddFrame(*face, {860, height}, std::move(titleKey));
    // The frame moves down after the emblem is placed. The emblem is a child of the face, not of
    // the frame, so it keeps its height.
    RectTransform::Of(window.Frame).SetAnchoredPosition({0, -100});
    return window;
}

// Buttons gather at the foot of the body, which leaves its top to the message. BuildWin changes
// the alignment afterwards.
Node& AddButtonColumn(Node& body) {
    LinearLayout& column = AddColumn(body, "buttons", 22);
    column.Align = Alignment::Bottom;
    return column.GetNode();
}

// An empty icon adds none. The continue button passes neither text nor icon, because its price is
// drawn on it instead.
UIButton* AddWideButton(Node& column, std::string name, Kit::Tone tone, std::string key,
                        std::string_view icon) {
    UIButton& button = Kit::TextButton(column, std::move(name), tone, std::move(key));
    Kit::RectOf(button).SetSize(WideButton);
    if (!icon.empty()) Kit::AddLeadingIcon(button, icon);
    return &button;
}

// Takes the top 150 units of the body. The streak box of the continue face starts 156 down, so the
// two stay 6 apart; a taller message would run into it.
void AddMessage(Node& body, std::string key) {
    Kit::Localized(Kit::Body(body, "message", 42), std::move(key))
        .GetRect()
        .StretchAcross(Alignment::Top, 0, 150);
}

// Builds one copy for rewardSlots. The keys "Icon", "Value" and "Double" are the strings by which
// ShowWin and DoubleRewards reach the parts, so a key has to be changed in both places.
void BuildRewardSlot(Node& root) {
    RectTransform::Of(root).Place({0, 0}, {210, 240});
    UISlot& slot = root.Add<UISlot>();
    Kit::Panel(root, "well", Kit::Surface::Inset);
    slot.UIImages["Icon"] = &Kit::FittedImage(root, "Icon", {0, 28}, {140, 140});
    slot.Texts["Value"] = &Kit::Label(root, "Value", 48);
    slot.Texts["Value"]->GetRect().StretchAcross(Alignment::Bottom, 14, 64, 10);
    Text& doubled = Kit::Label(root, "Double", 56, Theme::Gold);
    doubled.SetText("x2");
    slot.Objects["Double"] = &doubled.GetRect().Place(Alignment::TopRight, {24, 24}, {110, 76}).GetNode();
}

}  // namespace

GameResultPanel& GameResultPanel::Build(Node& parent) {
    Node& root = AddCanvas(parent, "gameResultPopup", CanvasMode::InPlace, {"Popup", 10})
                     .GetRect()
                     .Stretch()
                     .GetNode();
    // The blocker is added before the faces, so it lies behind them and over what was drawn
    // earlier.
    GameResultPanel& panel = root.Add<GameResultPanel>();
    AddFill(root, "blocker", Theme::Dim);
    panel.BuildWin();
    panel.BuildContinue();
    panel.BuildLose();
    root.SetActive(false);
    return panel;
}

void GameResultPanel::BuildWin() {
    const Kit::Window window =
        AddFace(objectWin, GetNode(), "objectWin", 760, "Result_Win", "icon_trophy", Theme::Gold);
    Kit::Sparks(*objectWin, "sparks", 380).Settings.PlayOnEnable = true;

    Node& column = AddButtonColumn(window.Body);
    // Centred because ShowWin hides some of the three buttons: past the tutorial the advert and
    // the lobby remain, within it just the next stage. What is left stays in the middle together
    // with the rewards.
    column.Get<LinearLayout>()->Align = Alignment::Center;
    // The row is the column's first child and so stands above the buttons.
    rewardSlots = {AddRow(column, "rewards", 24).GetRect().Place({0, 0}, {760, 270}).GetNode(),
                   {"reward", BuildRewardSlot}};
    buttonWinAd = AddWideButton(column, "buttonWinAd", Kit::Tone::Gold, "Result_Double", "icon_advert");
    buttonWinNext = AddWideButton(column, "buttonWinNext", Kit::Tone::Green, "Result_Next", "icon_play");
    buttonWinLobby = AddWideButton(column, "buttonWinLobby", Kit::Tone::Green, "Result_Lobby", "icon_home");
}

void GameResultPanel::BuildContinue() {
    const Kit::Window window =
        AddFace(objectContinue, GetNode(), "objectContinue", 900, "Result_Continue", "icon_gem", Theme::Bad);
    AddMessage(window.Body, "Result_Continue_Message");

    objWinStreakEvent = &Kit::Panel(window.Body, "objWinStreakEvent", Kit::Surface::Inset)
                             .GetRect()
                             .StretchAcross(Alignment::Top, -156, 100)
                             .GetNode();
    Kit::Icon(*objWinStreakEvent, "icon", "icon_streak").GetRect().Place(Alignment::Left, {20, 0}, {72, 72});
    // The insets leave room for the neighbours: the icon ends at 20 + 72 = 92, inside the 104 on
    // the left, and the number takes 16 + 150 = 166 of the 170 on the right.
    Kit::Localized(Kit::Body(*objWinStreakEvent, "warning", 34), "Result_Streak_Warning")
        .GetRect()
        .Stretch({104, 6, 170, 6});
    textWinStreakEvent = &Kit::Label(*objWinStreakEvent, "textWinStreakEvent", 44, Theme::Gold);
    textWinStreakEvent->GetRect().Place(Alignment::Right, {-16, 0}, {150, 70});

    Node& column = AddButtonColumn(window.Body);
    buttonContinue = AddWideButton(column, "buttonContinue", Kit::Tone::Green, {}, {});
    // Awake writes the price into this text.
    textCostContinue = Kit::Cost(*buttonContinue, "cost").TextCost;
    buttonContinueAd =
        AddWideButton(column, "buttonContinueAd", Kit::Tone::Gold, "Result_Continue_Free", "icon_advert");
    buttonContinueGiveUp =
        AddWideButton(column, "buttonContinueGiveUp", Kit::Tone::Red, "Game_GiveUp", "icon_flag");
}

void GameResultPanel::BuildLose() {
    const Kit::Window window = AddFace(objectLose, GetNode(), "objectLose", 640, "Result_Lose", "icon_boss",
                                       Theme::Lilac.WithAlpha(0.4f));
    AddMessage(window.Body, "Result_Lose_Message");
    Node& column = AddButtonColumn(window.Body);
    buttonLoseRetry =
        AddWideButton(column, "buttonLoseRetry", Kit::Tone::Green, "Result_Retry", "icon_reroll");
    // ShowLose hides this button during the tutorial; the retry above it stays.
    buttonLoseLobby = AddWideButton(column, "buttonLoseLobby", Kit::Tone::Blue, "Result_Lobby", "icon_home");
}

}  // namespace Brackmoor::Game
