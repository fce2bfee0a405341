/*
 * Shows a text, then switches its own node off, which is how PopupManager knows that the toast is
 * free for another text.
 */
#include "game/ui/popups/toast_message.h"

#include "engine/core/waits.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {
namespace {

// It stays a second, and takes another to go.
constexpr double ShownSeconds = 1, HidingSeconds = 1;

}  // namespace

void ToastMessage::Build(Node& root) {
    ToastMessage& toast = root.Add<ToastMessage>();
    RectTransform::Of(root).Place({0, 160}, {940, 170});
    root.Add<CanvasGroup>().BlocksRaycasts = false;
    toast.animator = &Kit::AddShowAndHide(root, root, 0.5f);

    Node& plate = Kit::Panel(root, "plate", Kit::Surface::Dark).GetNode();
    toast.massageText = &Kit::Label(plate, "massageText", 44);
    toast.massageText->GetRect().Stretch({40, 26, 40, 16});
}

void ToastMessage::Awake() {
    massageText->SetText("");
}

void ToastMessage::Show(const std::string& text) {
    massageText->SetText(text);
    GetNode().SetActive(true);
    StartRoutine(Linger());
}

Task<> ToastMessage::Linger() {
    // In real seconds from the start of the routine: "Hide" begins at 1 and the node goes off at
    // 2. Game time has no part in it, so slowing or stopping that does not keep the toast up.
    co_await DelayReal(ShownSeconds);
    animator->Play("Hide");
    co_await DelayReal(HidingSeconds);
    GetNode().SetActive(false);
}

}  // namespace Brackmoor::Game
