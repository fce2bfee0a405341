// The lobby: the carousel, a panel's three faces, and the display around them.
#include <numbers>

#include "engine/core/format.h"
#include "game/battle/field/camera_manager.h"
#include "game/common/localization/localization_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/lobby/stage_select_ui.h"
#include "game/stage/lobby/stage_select_view.h"
#include "game/ui/cards/ui_item.h"
#include "game/ui/cards/ui_unit.h"
#include "game/ui/kit/kit.h"
#include "game/ui/top_bar/top_resource_ui.h"
#include "game/ui/units/unit_info_panel.h"
#include "game/ui/widgets/safe_area.h"

namespace Brackmoor::Game {
namespace {

// In the ring one panel waits above the centred one and two below it.
constexpr int PanelCount = 4;
// Far enough apart that no camera sees two of them.
constexpr float StageSpacing = 40;
constexpr Color Forest = Color::Hex(0x276b5c);
// Where the swipe hint rests, how high it hops either way, and how long a hop takes.
constexpr Vec2 HintPlace{-468, 200};
constexpr float HintHop = 50, HopSeconds = 0.4f;

// The arrow that tells the player to swipe. It hops with each snap.
Animator& AddSwipeHint(Node& parent) {
    // The finger is a child of the arrow, so it hops along while its pulse runs on its own node.
    RectTransform& hint = Kit::Icon(parent, "swipeHint", "icon_up").GetRect().Place(HintPlace, {84, 84});
    Kit::AddPulse(
        Kit::Icon(hint.GetNode(), "finger", "icon_finger").GetRect().Place({6, -100}, {96, 96}).GetNode());
    Animator& animator = hint.GetNode().Add<Animator>();
    // Snap plays these clips by name, so the names must match there. The sine is 0 at both ends
    // and 1 halfway: "Up" dips from 200 to 150 and returns, "Down" rises to 250 and returns.
    for (const auto& [state, height] : {std::pair{"Up", -HintHop}, {"Down", HintHop}}) {
        // The height is copied because it belongs to the loop, while the reference leads to the
        // arrow's own rect, which outlives this function. Each pose is measured from HintPlace and
        // not from the present position, so repeated hops cannot drift.
        const auto hop = [&hint, height](float t) {
            hint.SetAnchoredPosition(HintPlace + Vec2(0, height * std::sin(std::numbers::pi_v<float> * t)));
        };
        animator.AddClip(state, {.Length = HopSeconds, .Pose = hop});
    }
    return animator;
}

// A caption over a value, in a well of the stage's card.
Node& AddFact(Node& card, std::string name, std::string captionKey, float x) {
    Node& well = Kit::Panel(card, std::move(name), Kit::Surface::Inset)
                     .GetRect()
                     .Place(Alignment::Top, {x, -28}, {440, 124})
                     .GetNode();
    Kit::Localized(Kit::Body(well, "caption", 30, Theme::FaintInk), std::move(captionKey))
        .GetRect()
        .StretchAcross(Alignment::Top, -8, 42, 16);
    // Callers get the row and not the well, so that what they add lines up under the caption.
    return AddRow(well, "value", 12).GetRect().StretchAcross(Alignment::Bottom, 12, 64).GetNode();
}

Text& AddFitted(Node& row, std::string name, Color color = Colors::White) {
    Text& text = Kit::Label(row, std::move(name), 46, color);
    text.GetRect().Place({0, 0}, {100, 64});
    text.FitWidth = true;
    return text;
}

// An icon with a number under it, at the side of the map.
Text& AddSideCounter(Node& column, Node*& counter, std::string name, std::string_view icon) {
    // The group goes out through the parameter and the text through the return value, because the
    // thumbs-up counter needs both. The name may be moved from only after the group's name has
    // been made of it.
    counter = &AddFill(column, name + "Group", Colors::Clear).GetRect().Place({0, 0}, {130, 150}).GetNode();
    Kit::Icon(*counter, "icon", icon).GetRect().Place(Alignment::Top, {0, 0}, {96, 96});
    Text& text = Kit::Label(*counter, std::move(name), 38);
    text.GetRect().StretchAcross(Alignment::Bottom, 0, 54);
    return text;
}

UIButton* AddScreenButton(Node& bar, std::string name, std::string key, std::string_view icon) {
    UIButton& button = Kit::TextButton(bar, std::move(name), Kit::Tone::Purple, std::move(key));
    // Three of these and two gaps of 18 make the bar 3 * 330 + 2 * 18 = 1026 wide, and 170 is the
    // height of its row.
    Kit::RectOf(button).SetSize({330, 170});
    button.Label->Style = Theme::Outlined(40);
    button.Label->GetRect().StretchAcross(Alignment::Bottom, 22, 54, 20);
    Kit::Icon(Kit::FaceOf(button), "icon", icon).GetRect().Place(Alignment::Top, {0, 22}, {116, 116});
    Kit::AddRedDot(button);
    return &button;
}

}  // namespace

// Sets up the worlds and the screen side by side: the stages stand under the scene itself, while
// the panels that show them lie on the canvas. The place of a panel in stageSelectViews is its
// place in the ring, which the carousel counts round from the centred one.
void StageSelectManager::Build(Node& scene) {
    Node& stages = scene.AddChild("stages");
    Node& root = AddCanvas(scene, "lobby").GetNode();
    StageSelectManager& lobby = root.Add<StageSelectManager>();

    Node& ring = AddFill(root, "scrollView", Forest).GetNode();
    // The height of this rect is the distance between two slots, so SlotPosition follows any
    // change to its size.
    lobby.scrollView = &ring.Add<TambleScrollView>();
    for (int i = 0; i < PanelCount; ++i) {
        Node& stage = stages.AddChild(Format("stage{0}", i));
        stage.SetLocalPosition({StageSpacing * static_cast<float>(i), 0});
        // Each panel gets a stage of its own and keeps it. When a panel wraps round, its contents
        // are replaced but the pairing stays.
        lobby.stageSelectViews.push_back(
            &StageSelectView::Build(ring, Format("panel{0}", i), StageController::Build(stage)));
    }
    // Snap switches this on to hold off touches, and EndSnapping switches it off once no panel is
    // loading a stage any more.
    lobby.objBlockScroll = &AddFill(root, "objBlockScroll", Colors::Clear).GetNode();
    lobby.animator = &AddSwipeHint(root);
    lobby.ui = &StageSelectUI::Build(root);
}

StageSelectView& StageSelectView::Build(Node& parent, std::string name, Game::StageController& stage) {
    StageSelectView& view = AddRect(parent, std::move(name)).GetNode().Add<StageSelectView>();
    // This has to be set before the stage's face is built, because the map takes its texture from
    // the controller's camera.
    view.stageController = &stage;
    view.BuildStageFace();
    view.BuildOtherFaces();
    // Panels off the screen keep what they were filled with, so each listens while it lives.
    LocalizationManager::RedrawOnLanguageChange(view, [&view] { view.DrawDifficulty(); });
    return view;
}

// The map fills the whole panel, so that it lines up with the main camera's view of the same stage.
void StageSelectView::BuildStageFace() {
    objectStage = &AddRect(GetNode(), "objectStage").GetNode();
    rawImage = &AddRect(*objectStage, "rawImage").GetNode().Add<RawImage>();
    rawImage->Texture = stageController->CameraManager->SettingCam().TargetTexture();
    objLoading = &Kit::Spinner(*objectStage, "objLoading").GetRect().Place({0, 220}, {140, 140}).GetNode();
    textStage = &Kit::Label(*objectStage, "textStage", 48);
    textStage->GetNode().SetActive(false);

    // The card starts 18 above the play button, which ends at 236 + 156 = 392. Inside it the facts
    // reach 152 down from the top and the units 276 up from the bottom, which leaves 12 of the 440
    // between them.
    Node& card = Kit::Panel(*objectStage, "card", Kit::Surface::Cream)
                     .GetRect()
                     .Place(Alignment::Bottom, {0, 410}, {980, 440})
                     .GetNode();
    // At 228 either side of the middle, two wells of 440 leave a gap of 16 and stay inside the
    // card's 980.
    Node& odds = AddFact(card, "odds", "Lobby_SuccessRate", -228);
    textSuccessRate = &AddFitted(odds, "textSuccessRate");
    textDifficulty = &AddFitted(odds, "textDifficulty", Theme::Gold);
    textDifficulty->Style.Change([](TextStyle& style) { style.Size = 38; });
    Node& reward = AddFact(card, "reward", "Lobby_Reward", 228);
    imgReward = &Kit::Icon(reward, "imgReward");
    imgReward->GetRect().Place({0, 0}, {60, 60});
    textReward = &AddFitted(reward, "textReward");
    units = {AddRow(card, "units", 10).GetRect().StretchAcross(Alignment::Bottom, 36, 240).GetNode(),
             {"unit", UIUnit::BuildCard}};

    buttonPlay = &Kit::TextButton(*objectStage, "buttonPlay", Kit::Tone::White, "Lobby_Play");
    Kit::RectOf(*buttonPlay).Place(Alignment::Bottom, {0, 236}, {600, 156});
    buttonPlay->Label->Style = Theme::Outlined(70);
    Kit::AddLeadingIcon(*buttonPlay, "icon_battle").GetRect().Place(Alignment::Left, {40, 6}, {100, 100});
    imagePlayBtn = Kit::FaceOf(*buttonPlay).Get<Image>();
}

// Every panel carries all three faces, because its role changes as it goes round: SlideToSlots
// locks it on the way back and fills it anew on the way on.
void StageSelectView::BuildOtherFaces() {
    objectAds = &AddFill(GetNode(), "objectAds", Color::Hex(0x4a3a7a)).GetNode();
    Kit::Rays(*objectAds, "rays").GetRect().Place({0, 160}, {1040, 1040});
    Kit::Localized(Kit::Label(*objectAds, "textOffer", 64, Theme::Gold), "Lobby_Advert_Offer")
        .GetRect()
        .Place({0, 520}, {760, 170});
    adsRewardItem = &UIItem::Build(*objectAds, "adsRewardItem");
    // The rays have the same centre, so the two must be moved together.
    Kit::RectOf(*adsRewardItem).Place({0, 160}, {380, 380});
    buttonAds = &Kit::TextButton(*objectAds, "buttonAds", Kit::Tone::Gold, "Lobby_Advert_Watch");
    Kit::RectOf(*buttonAds).Place({0, -340}, {600, 156});
    Kit::AddLeadingIcon(*buttonAds, "icon_advert");

    objectLock = &AddFill(GetNode(), "objectLock", Theme::Outline).GetNode();
    Kit::Icon(*objectLock, "icon", "icon_lock").GetRect().Place({0, 120}, {300, 300});
}

StageSelectUI& StageSelectUI::Build(Node& parent) {
    Node& root = AddRect(parent, "ui").GetNode();
    // The safe area sits on the display's root and not on the canvas, so the controls keep clear
    // of the screen's cut-outs while the maps behind them may still run to the edges.
    root.Add<Korvin::Utils::SafeArea>();
    StageSelectUI& ui = root.Add<StageSelectUI>();
    ui.BuildProfile();
    ui.BuildSide();
    ui.BuildScreenButtons();
    TopResourceUI::BuildBar(root, "topUI");
    ui.unitToolTip = &UnitInfoPanel::BuildToolTip(root, "unitToolTip");
    return ui;
}

void StageSelectUI::BuildProfile() {
    Node& plate = Kit::Panel(GetNode(), "profile", Kit::Surface::Dark)
                      .GetRect()
                      .Place(Alignment::Top, {30, -230}, {720, 124})
                      .GetNode();
    imageProfile = &Kit::Icon(plate, "imageProfile");
    // The portrait is larger than its plate and sticks out to the left, above and below. It ends
    // 94 into the plate, and the name starts at 110.
    imageProfile->GetRect().Place(Alignment::Left, {-70, 4}, {164, 164});
    Text& name = Kit::Localized(Kit::Label(plate, "localTextName", 54), {});
    name.GetRect().Stretch({110, 20, 30, 8});
    // This finds the component only because Localized has been applied to the same label.
    // RefreshProfile later sends the name's key through DrawProfile.
    localTextName = name.GetNode().Get<Korvin::Table::Extension::Localization::LocalizationText>();

    objWinStreak = &Kit::Panel(GetNode(), "objWinStreak", Kit::Surface::Shade)
                        .GetRect()
                        .Place(Alignment::Top, {30, -366}, {440, 76})
                        .GetNode();
    objWinStreakColor = &Kit::Panel(*objWinStreak, "objWinStreakColor", Kit::Surface::White);
    objWinStreakColor->GetRect().Place(Alignment::Left, {4, 0}, {68, 68});
    Kit::Icon(objWinStreakColor->GetNode(), "icon", "icon_streak").GetRect().Stretch(Edges::All(6));
    textWinStreak = &Kit::Label(*objWinStreak, "textWinStreak", 38);
    textWinStreak->GetRect().Stretch({84, 4, 20, 4});
    // This text is put together in code, so it has to be drawn again when the language changes.
    LocalizationManager::RedrawOnLanguageChange(*this, [this] { DrawWinStreakText(); });
}

void StageSelectUI::BuildSide() {
    LinearLayout& layout = AddColumn(GetNode(), "side", 24);
    layout.Align = Alignment::Bottom;
    // Three counters and two gaps need 3 * 150 + 2 * 24 = 498 of the 520, so a fourth would call
    // for a taller column.
    Node& column = layout.GetRect().Place(Alignment::Right, {-8, 140}, {130, 520}).GetNode();

    Node *wins = nullptr, *like = nullptr;
    textWinStreakEvent = &AddSideCounter(column, objWinStreakEvent, "textWinStreakEvent", "icon_gift");
    textWinCount = &AddSideCounter(column, wins, "textWinCount", "icon_trophy");
    textThumbsUp = &AddSideCounter(column, like, "textThumbsUp", "icon_like");
    // The whole group becomes the button, so a touch on the number counts as well as one on the
    // icon.
    like->Name = "buttonThumbsUp";
    // The lit icon is a child of the plain one, found by the name that AddSideCounter gives it;
    // renaming it there would break this line.
    objectThumbsUp = &Kit::Icon(*like->Find("icon"), "objectThumbsUp", "icon_like_on").GetNode();
    buttonThumbsUp = &Kit::MakeButton(*like);
}

void StageSelectUI::BuildScreenButtons() {
    Node& bar =
        AddRow(GetNode(), "screens", 18).GetRect().StretchAcross(Alignment::Bottom, 22, 170).GetNode();
    buttonShop = AddScreenButton(bar, "buttonShop", "Lobby_Store", "icon_store");
    buttonHero = AddScreenButton(bar, "buttonHero", "Lobby_Heroes", "icon_heroes");
    buttonPass = AddScreenButton(bar, "buttonPass", "Lobby_Pass", "icon_pass");
    buttonSettings = &Kit::IconButton(GetNode(), "buttonSettings", Kit::Tone::Purple, "icon_gear");
    Kit::RectOf(*buttonSettings).Place(Alignment::TopRight, {-28, -36}, {120, 124});
}

}  // namespace Brackmoor::Game
