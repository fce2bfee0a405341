/*
 * Takes a rating in stars and passes it on. A press on a star goes to ShowStar, which keeps the
 * count, lights the stars up to it and greys the confirm button at zero. OnClickedConfirm then
 * closes the popup with a true result and logs the rating; full marks also start the review flow.
 */
#include "game/ui/settings/review_popup.h"

#include "engine/core/format.h"
#include "game/startup/event_log_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {

void ReviewPopup::Build(Node& root) {
    ReviewPopup& popup = root.Add<ReviewPopup>();
    const Kit::Window window = Kit::AddWindow(popup, {920, 920}, "Review_Title");
    Kit::Icon(window.Body, "king", "face_king").GetRect().Place(Alignment::Top, {0, 0}, {210, 210});
    Kit::Localized(Kit::Body(window.Body, "textMessage", 44), "Review_Question")
        .GetRect()
        .StretchAcross(Alignment::Top, -220, 160);

    Node& well = Kit::Panel(window.Body, "well", Kit::Surface::Inset)
                     .GetRect()
                     .StretchAcross(Alignment::Bottom, 166, 190)
                     .GetNode();
    Node& stars = AddRow(well, "buttonsStar", 14).GetNode();
    for (int count = 1; count <= MostStars; ++count) {
        Image& empty = Kit::Icon(stars, Format("star{0}", count), "icon_star_empty");
        // The empty star is the one that takes the press. The full star is its child, switched on
        // and off by ShowStar.
        empty.RaycastTarget = true;
        Node& star = empty.GetRect().Place({0, 0}, {136, 136}).GetNode();
        Kit::MakeButton(star).OnClick.Add([&popup, count] { popup.ShowStar(count); });
        Kit::AddPopIn(*popup.objsStar.emplace_back(&Kit::Icon(star, "objStar", "icon_star").GetNode()));
    }

    popup.buttonConfirm =
        &Kit::TextButton(Kit::ButtonRow(window.Body), "buttonConfirm", Kit::Tone::Green, "Common_Confirm");
    popup.buttonConfirm->OnClick.Add([&popup] { popup.OnClickedConfirm(); });
}

void ReviewPopup::Show() {
    ShowStar(0);
    StartTasking();
}

void ReviewPopup::ShowStar(int count) {
    starCount = count;
    // The list runs from the first star to the last: a count of 3 turns on indexes 0 to 2 and
    // turns off 3 and 4.
    for (int index = 0; Node * star : objsStar) star->SetActive(index++ < count);
    buttonConfirm->SetGrayScale(count == 0);
}

void ReviewPopup::OnClickedConfirm() {
    // A press with no star chosen is ignored and leaves the popup open.
    if (starCount == 0) return;
    if (starCount == MostStars) ApplicationTasks().Start(KorvinPackageManager::LaunchReviewFlow());
    // The rating is copied into the callback, which then needs nothing from the popup once it has
    // closed.
    CloseThenChoose(true, [stars = starCount] { EventLogManager::SendEventLog_Review(stars); });
}

}  // namespace Brackmoor::Game
