#include "sdk/widgets/modal.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "sdk/widgets/widgets.h"

namespace Sdk {

using namespace Engine;

void Modal::OnEnable() {
    suspension = Time::Suspend();
    capture = Input::Capture(inputRoot ? *inputRoot : GetNode());
}

void Modal::OnDisable() {
    capture.Reset();
    suspension.Reset();
}

Subscription ShowModal(std::string name, const std::function<void(Node&)>& build) {
    Node& modal = Node::Build(std::move(name), nullptr, [&](Node& root) {
        AddFrontCanvas(root);
        root.Add<Modal>();
        AddFill(root, "shade", Palette::Shade);
        build(root);
    });
    modal.KeepAcrossScenes();
    return Subscription([shown = Handle<Node>(modal)] {
        if (!shown) return;
        shown->SetActive(false);
        shown->Destroy();
    });
}

}  // namespace Sdk
