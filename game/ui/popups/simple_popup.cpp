/*
 * Drives one message box through four forms. The Show methods call Draw to switch the parts, fill
 * in the texts and, except for progress, store the actions and start a result; the click handlers
 * in the header then hand those actions to Choose. The box is kept between showings, so Draw sets
 * every switch each time.
 */
#include "game/ui/popups/simple_popup.h"

#include "game/common/localization/localization_manager.h"

namespace Brackmoor::Game {

void SimplePopup::Awake() {
    // The base finds the animator and connects ButtonClose, so an override has to call it.
    BasePopup::Awake();
    buttonConfirm->OnClick.Add([this] { OnClickConfirm(); });
    buttonCancel->OnClick.Add([this] { OnClickCancel(); });
}

void SimplePopup::Draw(Form form, const std::string& title, const std::string& message) {
    textTitle->SetText(Localize(title));
    textMessage->SetText(Localize(message));
    buttonConfirm->GetNode().SetActive(form != Form::Progress);
    buttonCancel->GetNode().SetActive(form == Form::TwoButtons || form == Form::Cost);
    ButtonClose->GetNode().SetActive(form != Form::Progress);
    // The price takes the place of the label on the confirm button.
    textConfirmButton->GetNode().SetActive(form != Form::Cost);
    costGroup->GetNode().SetActive(form == Form::Cost);
    objectProgress->SetActive(form == Form::Progress);
}

void SimplePopup::Show(const std::string& title, const std::string& message, const std::string& confirm,
                       const std::string& cancel, Action confirmEvent, Action cancelEvent, bool /*showClose*/,
                       bool dontcloseConfirm) {
    Draw(Form::TwoButtons, title, message);
    textConfirmButton->SetText(Localize(confirm));
    buttonCancel->SetText(Localize(cancel));
    onConfirmEvent = std::move(confirmEvent);
    onCancelEvent = std::move(cancelEvent);
    // The box is reused: an action left from an earlier ShowConfirm would otherwise run on
    // closing.
    onCloseEvent = nullptr;
    keepsOpenOnConfirm = dontcloseConfirm;
    // Comes last, since it releases the waiter of a replaced showing, which then finds the new
    // texts and actions in place.
    StartTasking();
}

void SimplePopup::ShowConfirm(const std::string& title, const std::string& message,
                              const std::string& confirm, Action confirmEvent, Action closeEvent) {
    Draw(Form::OneButton, title, message);
    textConfirmButton->SetText(Localize(confirm));
    // Copies `confirmEvent` before the next line moves it away; in the other order closing would
    // get an emptied action.
    onCloseEvent = closeEvent ? std::move(closeEvent) : confirmEvent;
    onConfirmEvent = std::move(confirmEvent);
    onCancelEvent = nullptr;
    keepsOpenOnConfirm = false;
    StartTasking();
}

void SimplePopup::ShowCost(const std::string& title, const std::string& message, std::pair<int, int> cost,
                           const std::string& cancel, Action confirmEvent, Action cancelEvent) {
    Show(title, message, {}, cancel, std::move(confirmEvent), std::move(cancelEvent));
    // Show has just drawn the two-button form, so the form is drawn again for the price.
    Draw(Form::Cost, title, message);
    costGroup->DrawCost(cost.second);
}

void SimplePopup::ShowProgress(const std::string& title, const std::string& message, float progressValue,
                               const std::string& progress) {
    Draw(Form::Progress, title, message);
    // A tween still running from UpdateProgress would overwrite the value set here.
    barTween.Kill();
    progressBar->SetValue(progressValue);
    progressText->SetText(progress);
}

void SimplePopup::UpdateProgress(float progressValue, const std::string& progress) {
    objectProgress->SetActive(true);
    ProgressTween(progressValue);
    progressText->SetText(progress);
}

void SimplePopup::ProgressTween(float value) {
    barTween.Kill();
    // Starts from where the bar stands now: stopped at 0.5 on its way to 0.6 and sent to 0.8, it
    // moves on from 0.5 without a jump.
    barTween = Tween::Value(*this, progressBar->Value(), value, 0.2f,
                            [this](float now) { progressBar->SetValue(now); });
}

}  // namespace Brackmoor::Game
