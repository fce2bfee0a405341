// The tutorial's backdrop, markers, speech box and overlays.
#include "engine/core/format.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {
namespace {

constexpr int StagesWithOverlay = 3;

// Registration and lookup both build their path here, so the two always agree.
std::string OverlayPath(int stage) {
    return Format("Tutorials/Stage{0}", stage);
}

// Object 1 is the line from the spawn to the goal.
void BuildOverlay(Node& root) {
    root.Add<TutorialView>();
    Node& way = root.AddChild("way");
    way.Add<SortingGroup>(Sorting{"Effect"});
    LineRenderer& line = way.Add<LineRenderer>();
    line.Sprite = RequireSprite("icon_red_dot");
    line.Width = 0.2f;
    line.Spacing = 0.36f;
    // The 1 is the id that a ShowObject or HideObject row has to name in its ObjectId to switch
    // this line.
    way.Add<TutorialLine>(1, line);
}

// Builds a marker that stays hidden until a highlight step moves it onto a tile and turns it on.
// Its order of -100 puts it over the backdrop, which has -200 in the same layer.
Node& AddMarker(Node& parent, std::string name) {
    Node& marker = AddRect(parent, std::move(name)).Place({0, 0}, {0, 0}).GetNode();
    marker.Add<Canvas>(CanvasMode::InPlace, Sorting{"UIParticle", -100});
    Kit::Rays(marker, "rays").GetRect().Place({0, 0}, {340, 340});
    marker.SetActive(false);
    return marker;
}

}  // namespace

// Stages 1 to 3 share one builder under three paths. This has to run before the first
// CheckTutorial, which takes a stage without a template as one without a tutorial.
void TutorialView::RegisterTemplates() {
    for (int stage = 1; stage <= StagesWithOverlay; ++stage)
        Resources::Register(OverlayPath(stage), BuildOverlay);
}

const Template* TutorialView::TemplateFor(int stage) {
    return Resources::FindTemplate(OverlayPath(stage));
}

TutorialMessenger& TutorialMessenger::Build(Node& parent) {
    Node& box =
        Kit::Panel(parent, "messenger", Kit::Surface::Cream).GetRect().Place({0, 0}, {1032, 310}).GetNode();
    box.Add<Canvas>(CanvasMode::InPlace, Sorting{"Popup"});
    // The component's pointers are filled in below. DrawMessage and Type use them without a test,
    // so a new part of the box has to be set here as well.
    TutorialMessenger& messenger = box.Add<TutorialMessenger>();
    Kit::Icon(box, "face", "face_king").GetRect().Place(Alignment::Left, {30, 8}, {190, 190});
    messenger.textMessage = &Kit::Body(box, "textMessage", 42);
    messenger.textMessage->Style.Change([](TextStyle& style) { style.Align = Alignment::Left; });
    messenger.textMessage->GetRect().Stretch({244, 44, 84, 24});
    messenger.objNext = &Kit::Icon(box, "objNext", "icon_down")
                             .GetRect()
                             .Place(Alignment::BottomRight, {-26, 34}, {64, 64})
                             .GetNode();
    Kit::AddPulse(*messenger.objNext, 0.15f);
    // The box starts hidden, and DrawMessage turns it on with the first message.
    box.SetActive(false);
    return messenger;
}

// Creates the manager together with the nodes it works on, and stores them in its fields. The
// finger is built elsewhere and only pointed to, so it has to outlive the manager's use of it.
void TutorialManager::Build(Node& canvas, TutorialFinger& finger) {
    Node& root = AddRect(canvas, "TutorialManager").GetNode();
    TutorialManager& tutorial = root.Add<TutorialManager>();
    tutorial.tutorialFinger = &finger;

    // Over the shop's pieces, and under the tiles that a step lifts.
    tutorial.objectBlackBack = &AddFill(root, "objectBlackBack", Theme::Dim).GetNode();
    tutorial.objectBlackBack->Add<Canvas>(CanvasMode::InPlace, Sorting{"UIParticle", -200});
    tutorial.objectBlackBack->SetActive(false);
    tutorial.spawnPoint = &AddMarker(root, "spawnPoint");
    tutorial.goalPoint = &AddMarker(root, "goalPoint");
    // An empty parent: CheckTutorial puts the stage's overlay under it, and CleanUp destroys the
    // overlay but leaves this node for the next play.
    tutorial.transformView = &AddRect(root, "transformView").GetNode();
    tutorial.messenger = &TutorialMessenger::Build(root);
}

}  // namespace Brackmoor::Game
