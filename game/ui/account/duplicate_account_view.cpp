/*
 * Asks which of two accounts to keep and hands the answer to a waiting coroutine. Show opens the
 * view and suspends on a completion source. The toggles only move the selection, and the confirm
 * button or OnCancel ends the wait through Finish, which hides the view again. One question can be
 * open at a time, since there is a single source.
 */
#include "game/ui/account/duplicate_account_view.h"

#include <utility>

#include "game/common/localization/localization_manager.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {

DuplicateAccountView& DuplicateAccountView::Build(Node& parent, std::string name) {
    Node& root = AddRect(parent, std::move(name)).GetNode();
    DuplicateAccountView& view = root.Add<DuplicateAccountView>();
    Kit::Localized(Kit::Body(root, "textQuestion", 40), "Duplicate_Account_Question")
        .GetRect()
        .StretchAcross(Alignment::Top, 0, 200);

    const auto addToggle = [&](int index, std::string_view icon) -> Text& {
        // Card 0 starts at -216 and card 1 at -412. Each is 180 high, which leaves 16 between
        // them. The index also picks the mark in objectToggles and the answer in OnClickLink, so
        // the three must agree.
        Node& card = Kit::Panel(root, Format("buttonToggle{0}", index), Kit::Surface::Card)
                         .GetRect()
                         .StretchAcross(Alignment::Top, -216.0f - 196.0f * static_cast<float>(index), 180)
                         .GetNode();
        Kit::MakeButton(card).OnClick.Add([&view, index] { view.OnToggle(index); });
        Kit::Icon(card, "icon", icon).GetRect().Place(Alignment::Left, {28, 6}, {96, 96});
        Node& box = Kit::Panel(card, "box", Kit::Surface::Inset)
                        .GetRect()
                        .Place(Alignment::Right, {-28, 6}, {92, 92})
                        .GetNode();
        view.objectToggles[index] = &Kit::Icon(box, "objectToggle", "icon_check").GetNode();
        Text& text = Kit::Body(card, "text", 38);
        text.GetRect().Stretch({140, 30, 136, 18});
        return text;
    };
    view.textPreData = &addToggle(0, "icon_cloud");
    Kit::Localized(addToggle(1, "icon_account"), "Duplicate_Account_Current");

    view.buttonLink =
        &Kit::TextButton(Kit::ButtonRow(root), "buttonLink", Kit::Tone::Green, "Common_Confirm");
    view.buttonLink->OnClick.Add([&view] { view.OnClickLink(); });
    view.Close();
    return view;
}

Task<OnClickLinkPlatform> DuplicateAccountView::Show(DateTime linkedAt) {
    GetNode().SetActive(true);
    // MinValue means that the time is not known, and a dash is shown. The local time is tested
    // too, so a value that only becomes MinValue by the conversion gets the dash as well.
    const bool isKnown = linkedAt != DateTime::MinValue() && linkedAt.ToLocalTime() != DateTime::MinValue();
    textPreData->SetText(Localize("Duplicate_Account_Origin") + " (" +
                         (isKnown ? linkedAt.ToLocalTime().ToString() : "-") + ")");
    // Gives -1 whatever was selected before, which clears the marks of an earlier showing and
    // disables the confirm button.
    OnToggle(-1);
    // A source delivers one result, so every showing gets a new one.
    co_return co_await taskCompletionSource.emplace().Wait();
}

void DuplicateAccountView::OnToggle(int index) {
    // With 1 selected, a tap on 1 gives -1 and a tap on 0 gives 0.
    selectToggle = index == selectToggle ? -1 : index;
    for (int toggle = 0; Node * mark : objectToggles) mark->SetActive(toggle++ == selectToggle);
    buttonLink->SetInteractable(selectToggle >= 0);
    buttonLink->SetGrayScale(selectToggle < 0);
}

void DuplicateAccountView::OnClickLink() {
    // The toggle's index is not the enum's value: toggle 0 is PreAccountId, which is 1. A cast
    // would swap the two accounts. With nothing selected, neither line applies.
    if (selectToggle == 0) Finish(OnClickLinkPlatform::PreAccountId);
    if (selectToggle == 1) Finish(OnClickLinkPlatform::CurAccountId);
}

void DuplicateAccountView::Finish(OnClickLinkPlatform choice) {
    Close();
    // The source is taken out of the member before the result is set, so a Show that follows from
    // the result keeps its new source. A second Finish finds nothing and only hides the view.
    if (const auto pending = std::exchange(taskCompletionSource, std::nullopt)) pending->TrySetResult(choice);
}

}  // namespace Brackmoor::Game
