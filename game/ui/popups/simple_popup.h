// The general message box. Its texts are localization keys; one without a text is shown as it is, so
// translated text may be passed too. Its result is true for the confirm button only.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/ui/slider.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/widgets/cost_group.h"

namespace Brackmoor::Game {

class SimplePopup : public BasePopup {
public:
    using Action = std::function<void()>;

    static void Build(Node& root);
    bool IsDestroyClose() const override { return false; }

    void Show(const std::string& title, const std::string& message, const std::string& confirm,
              const std::string& cancel, Action confirmEvent = {}, Action cancelEvent = {},
              bool showClose = false, bool dontcloseConfirm = false);
    // One button. Closing runs `closeEvent`, or without one `confirmEvent`.
    void ShowConfirm(const std::string& title, const std::string& message, const std::string& confirm,
                     Action confirmEvent = {}, Action closeEvent = {});
    // The confirm button shows the second number of `cost`.
    void ShowCost(const std::string& title, const std::string& message, std::pair<int, int> cost,
                  const std::string& cancel, Action confirmEvent = {}, Action cancelEvent = {});
    // No buttons and no result: the opener closes it. The progress text is shown as it is.
    void ShowProgress(const std::string& title, const std::string& message, float progressValue,
                      const std::string& progress);
    void UpdateProgress(float progressValue, const std::string& progress);
    void ProgressTween(float value);

    void OnClickConfirm() { Choose(true, onConfirmEvent, !keepsOpenOnConfirm); }
    void OnClickCancel() { Choose(false, onCancelEvent); }
    void OnClickClose() override { Choose(false, onCloseEvent); }

protected:
    void Awake() override;

private:
    enum class Form { TwoButtons, OneButton, Cost, Progress };
    void Draw(Form form, const std::string& title, const std::string& message);

    Text *textTitle = nullptr, *textMessage = nullptr, *textConfirmButton = nullptr, *progressText = nullptr;
    UIButton *buttonConfirm = nullptr, *buttonCancel = nullptr;
    Node* objectProgress = nullptr;
    Slider* progressBar = nullptr;
    CostGroup* costGroup = nullptr;

    Action onConfirmEvent, onCancelEvent, onCloseEvent;
    bool keepsOpenOnConfirm = false;
    Tween barTween;
};

}  // namespace Brackmoor::Game
