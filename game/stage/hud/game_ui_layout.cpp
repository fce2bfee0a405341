// The battle screen. The field fills the middle; the wave and the hearts are above it and the controls below.
#include "engine/animation/easing.h"
#include "engine/core/format.h"
#include "game/battle/items/game_item_manager.h"
#include "game/battle/towers/tower_shop_manager.h"
#include "game/stage/hud/damage_panel.h"
#include "game/stage/hud/game_result_panel.h"
#include "game/stage/hud/game_speed_ui.h"
#include "game/stage/hud/game_ui_manager.h"
#include "game/stage/hud/hearts_view.h"
#include "game/stage/hud/tile_info_panel.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/tutorial/tutorial_finger.h"
#include "game/ui/units/unit_info_panel.h"
#include "game/ui/widgets/safe_area.h"

namespace Brackmoor::Game {
namespace {

// The number of shop slots, which are also the offers the tutorial finger is given.
constexpr int OfferCount = 3;

// An icon and a number, side by side in the middle of a button.
Text& AddRerollGroup(UIButton& button, std::string name, std::string_view secondIcon) {
    // The name is still needed for the label below, so it is copied here and moved only there.
    Node& group = AddRow(Kit::FaceOf(button), name + "Group", 10).GetRect().Stretch({0, 16, 0, 0}).GetNode();
    Kit::Icon(group, "icon", "icon_reroll").GetRect().Place({0, 0}, {64, 64});
    if (!secondIcon.empty()) Kit::Icon(group, "cost", secondIcon).GetRect().Place({0, 0}, {52, 52});
    Text& text = Kit::Label(group, std::move(name), 44);
    text.GetRect().Place({0, 0}, {100, 64});
    // The text takes the width of its number, so the row can keep icon and number centred together
    // as the digits change.
    text.FitWidth = true;
    return text;
}

}  // namespace

// The order matters in two ways. Later children lie over earlier ones on the same canvas, and
// later steps use pointers set by earlier ones: the slots need objectChoosePanel, and the finger
// needs the slots and the wave button.
void GameUIManager::Build(Node& root) {
    GameUIManager& ui = root.Add<GameUIManager>();
    TowerShopManager& shop = root.Add<TowerShopManager>();
    GameItemManager& items = root.Add<GameItemManager>();
    ui.gameCanvas = &AddCanvas(root, "gameCanvas", CanvasMode::Camera).GetNode();
    // Added first, so the damage numbers stay beneath the controls.
    ui.damagePanel = &DamagePanel::Build(*ui.gameCanvas);

    Node& screen = AddRect(*ui.gameCanvas, "screen").GetNode();
    // Top bar and bottom controls hang from this node and keep within the safe area. The front
    // canvas is a sibling and stretches over the whole of its parent.
    screen.Add<Korvin::Utils::SafeArea>();
    ui.BuildTop(screen);
    // Groups the choose panel, the wave button and the speed buttons under one node, which
    // BuildUseInfo is given as a whole.
    Node& bottom = AddRect(screen, "bottom").GetNode();
    ui.BuildChoosePanel(bottom);
    ui.buttonWaveStart = &Kit::TextButton(bottom, "buttonWaveStart", Kit::Tone::Green, "Game_WaveStart");
    Kit::RectOf(*ui.buttonWaveStart).Place(Alignment::Bottom, {0, 170}, {620, 170});
    ui.buttonWaveStart->Label->Style = Theme::Outlined(66);
    Kit::AddLeadingIcon(*ui.buttonWaveStart, "icon_battle")
        .GetRect()
        .Place(Alignment::Left, {36, 6}, {104, 104});
    ui.gameSpeedUI = &GameSpeedUI::Build(bottom);
    items.BuildUseInfo(screen, {&bottom});

    // What covers the shop's pieces, which sort with the world.
    Node& front =
        AddCanvas(*ui.gameCanvas, "front", CanvasMode::InPlace, {"Popup"}).GetRect().Stretch().GetNode();
    items.GameItemPanelView = &GameItemPanelView::Build(screen, front);
    ui.BuildWaveToast(front);
    ui.panelUnitInfo = &UnitInfoPanel::Build(front, "panelUnitInfo");
    // Passes the panel's own size back in, so that only its place changes.
    Kit::RectOf(*ui.panelUnitInfo).Place(Alignment::Top, {0, -24}, Kit::RectOf(*ui.panelUnitInfo).Size());
    ui.panelTileInfo = &TileInfoPanel::Build(front);

    std::vector<Node*> offers;
    for (int i = 0; i < OfferCount; ++i) {
        // The row is found by name, so "slots" must match the name given in BuildChoosePanel. The
        // slots are called slot0 to slot2.
        shop.Slots.push_back(
            &TileShopSlotController::Build(*ui.objectChoosePanel->Find("slots"), Format("slot{0}", i)));
        offers.push_back(&shop.Slots.back()->GetNode());
    }
    // Comes after the loop, when the list of offers is complete.
    TutorialManager::Build(*ui.gameCanvas, TutorialFinger::Build(front, "tutorialFinger", offers,
                                                                 ui.buttonWaveStart->GetNode()));
    // Added last, over the battle screen and the tutorial. Its Build leaves it hidden.
    ui.gameResultPopup = &GameResultPanel::Build(*ui.gameCanvas);
}

void GameUIManager::BuildTop(Node& screen) {
    Node& plate = Kit::Panel(screen, "wave", Kit::Surface::Dark)
                      .GetRect()
                      .Place(Alignment::Top, {0, -48}, {350, 140})
                      .GetNode();
    Kit::Localized(Kit::Label(plate, "caption", 30, Theme::Lilac), "Game_Wave")
        .GetRect()
        .StretchAcross(Alignment::Top, -14, 42, 24);
    textWave = &Kit::Label(plate, "textWave", 58);
    textWave->GetRect().StretchAcross(Alignment::Bottom, 20, 72, 24);

    objectStage = &Kit::Panel(screen, "objectStage", Kit::Surface::Dark)
                       .GetRect()
                       .Place(Alignment::TopLeft, {36, -70}, {290, 96})
                       .GetNode();
    textStage = &Kit::Label(*objectStage, "textStage", 40);

    buttonMenu = &Kit::IconButton(screen, "buttonMenu", Kit::Tone::Purple, "icon_menu");
    Kit::RectOf(*buttonMenu).Place(Alignment::TopRight, {-36, -56}, {120, 124});
    heartsView = &HeartsView::Build(screen);
}

void GameUIManager::BuildChoosePanel(Node& bottom) {
    // Starts at the height of the banner strip, which stays free below it. Of the 452 in height
    // the slots end 26 + 270 = 296 from the top and the buttons begin 452 - 32 - 112 = 308 from
    // it, which leaves 12 between them.
    Node& panel = Kit::Panel(bottom, "objectChoosePanel", Kit::Surface::Cream)
                      .GetRect()
                      .StretchAcross(Alignment::Bottom, Theme::BannerStrip, 452, 20)
                      .GetNode();
    objectChoosePanel = &panel;
    AddRow(panel, "slots", 20).GetRect().StretchAcross(Alignment::Top, -26, 270);

    buttonTrash = &Kit::TextButton(panel, "buttonTrash", Kit::Tone::Red, "Game_Discard");
    Kit::RectOf(*buttonTrash).Place(Alignment::BottomLeft, {35, 32}, {310, 112});
    textLeftPlaceCount = &Kit::Label(panel, "textLeftPlaceCount", 76, Theme::Gold);
    textLeftPlaceCount->GetRect().Place(Alignment::Bottom, {0, 38}, {260, 100});

    buttonReroll = &Kit::TextButton(panel, "buttonReroll", Kit::Tone::Blue);
    Kit::RectOf(*buttonReroll).Place(Alignment::BottomRight, {-35, 32}, {310, 112});
    // Both groups fill the same button face, so they overlap if they are shown together.
    textRerollCount = &AddRerollGroup(*buttonReroll, "textRerollCount", {});
    textRerollCost = &AddRerollGroup(*buttonReroll, "textRerollCost", "icon_gold");
}

// A band that sweeps in from the left, rests, and leaves to the right.
void GameUIManager::BuildWaveToast(Node& front) {
    Image& band = Kit::Panel(front, "objectToastWave", Kit::Surface::White);
    // The band passes over the field and must not catch touches meant for what lies beneath.
    band.RaycastTarget = false;
    objectToastWave = &band.GetRect().Place({0, 240}, {700, 170}).GetNode();
    textToastWave = &Kit::Label(*objectToastWave, "textToastWave", 92);
    textToastWave->GetRect().Stretch(Edges::Axes(40, 10));
    // A child of the band, so it sweeps along with it.
    objectToastBossIcon = &Kit::Icon(*objectToastWave, "objectToastBossIcon", "icon_boss")
                               .GetRect()
                               .Place({0, 150}, {170, 170})
                               .GetNode();

    aniToastWave = &objectToastWave->Add<Animator>();
    // Runs on unscaled time, so a changed time scale does not alter the pace of the band.
    aniToastWave->Unscaled = true;
    const auto addSweep = [&](const char* state, Color color, float length) {
        // The colour is captured by value because the pose outlives this call. The band is
        // captured by reference and must live as long as its animator, which sits on the same
        // node.
        const auto pose = [&band, color](float t) {
            band.Color = color;
            // The first easing brings the band in, the second takes it out. At t = 0 the sum is 0
            // - 1 + 0, so x is -1000; from 0.2 to 0.8 it is 1 - 1 + 0, the rest in the middle; at
            // 1 it is 1 - 1 + 1, so x is 1000. This relies on Eased holding its end values outside
            // 0 to 1. OutBack carries the band a little past the middle before it settles.
            band.GetRect().SetAnchoredPosition(
                {1000 * (Eased(Ease::OutBack, t * 5) - 1 + Eased(Ease::InBack, t * 5 - 4)), 240});
        };
        // The event at the end switches the band off, so whoever plays a clip has to switch it on
        // first.
        aniToastWave->AddClip(state, {.Length = length,
                                      .Pose = pose,
                                      .Events = {{length, [&band] { band.GetNode().SetActive(false); }}}});
    };
    // The clips are known by these strings, so a caller must use them exactly as spelled here. The
    // boss wave has its own colour and a longer clip.
    addSweep("WaveNomal", Theme::Outline.WithAlpha(0.8f), 1.4f);
    addSweep("WaveBoss", Color::Hex(0xc9483f, 0.92f), 2);
}

}  // namespace Brackmoor::Game
