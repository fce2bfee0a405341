/*
 * Builds the nodes of the terms form and draws the icon that marks its links. BuildLayout adds the
 * component first, then stores the text pointers in it and connects the background and the button
 * to its handlers. The texts start empty; UpdateLocalizationUi fills them once the form is
 * initialized.
 */
#include <algorithm>

#include "packages/user-agreement/korvin_consent_form.h"
#include "sdk/widgets/modal.h"
#include "sdk/widgets/widgets.h"

namespace Korvin::Policies::UserAgreement {

using namespace Engine;

namespace {

// An arrow that points up and to the right: the link leads out of the game.
Bitmap DrawLinkIcon() {
    constexpr float HalfStroke = 5;
    // Three strokes share the tip: the long one is the shaft, the two short ones are the head.
    constexpr Vec2 Tip(46, 18), Ends[] = {{18, 46}, {24, 18}, {46, 40}};
    Bitmap pixels(Vec2Int(64));
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            const Vec2 point = Vec2(x, y) - Tip;
            float cover = 0;
            for (const Vec2 end : Ends) {
                const Vec2 stroke = end - Tip;
                // The nearest place on the stroke, 0 at the tip and 1 at the far end. The clamp
                // stops it from running past either end, which rounds the caps.
                const float along = std::clamp(glm::dot(point, stroke) / glm::dot(stroke, stroke), 0.f, 1.f);
                // Full cover up to 4 pixels from the stroke's middle, fading to none at 5. The
                // earlier cover is the lower bound, so overlapping strokes keep the larger value
                // instead of adding up.
                cover = std::clamp(HalfStroke - glm::distance(point, stroke * along), cover, 1.f);
            }
            // Copies the cover into all four bytes: 0.5 becomes 127, and the pixel 0x7F7F7F7F.
            pixels.Row(y)[x] = static_cast<Pixel>(cover * 255) * 0x01010101u;
        }
    }
    return pixels;
}

}  // namespace

void KorvinConsentForm::BuildLayout(Node& root) {
    // Drawn at the first call and shared by later ones; it is never freed, so styles can go on
    // pointing to it.
    static const Sprite* const linkIcon = new Sprite("consent_link", DrawLinkIcon());

    auto& form = root.Add<KorvinConsentForm>();
    Sdk::AddFrontCanvas(root);
    root.Add<Sdk::Modal>();
    Node& background = AddFill(root, "background", Sdk::Palette::Shade).GetNode();
    background.Add<Button>().OnClick.Add([&form] { form.OnClickBackground(); });

    Node& sheet = Sdk::AddSheet(root, "");
    form.title = sheet.Find("textTitle")->Get<Text>();

    form.primaryDesc = &Sdk::AddLabel(sheet, "primaryDesc", "", 44);
    // The text must receive pointer hits, or the link opener added below would get no taps.
    form.primaryDesc->FitHeight = form.primaryDesc->RaycastTarget = true;
    form.primaryDesc->Style.Change([&](TextStyle& style) {
        style.LineHeight = 1.5f;
        // The link markup names sprite 0, so the icon has to stay first in this list.
        style.Sprites = {linkIcon};
    });
    form.primaryDesc->GetNode().Add<RichTextLinkOpener>();

    form.secondaryDesc = &Sdk::AddLabel(sheet, "secondaryDesc", "", 36);
    form.secondaryDesc->FitHeight = true;

    RectTransform& button =
        Sdk::AddButton(sheet, "consentBtn", "", Colors::White, [&form] { form.OnSubmit(); });
    form.consentBtnText = button.Place({0, 0}, {0, Sdk::ButtonHeight}).GetNode().GetInChildren<Text>();
    form.consentBtnText->Style.Change([](TextStyle& style) { style.Outline = {}; });
}

}  // namespace Korvin::Policies::UserAgreement
