// The notice of a game event, worded by its GameEvent row. The result is false only when the player gives the
// event up, which is why there is no close button.
#pragma once

#include <string>

#include "game/data/player/game_data.h"
#include "game/data/rows/stage_rows.h"
#include "game/ui/cards/ui_item.h"
#include "game/ui/popups/base_popup.h"

namespace Brackmoor::Game {

class EventPopup : public BasePopup {
public:
    static void Build(Node& root);
    bool IsDestroyClose() const override { return false; }

    void ShowStart(const Data::EventData& event) { Show(event, Form::Start); }
    void ShowWarning(const Data::EventData& event) { Show(event, Form::Warning); }
    void ShowSuccess(const Data::EventData& event) { Show(event, Form::Success); }
    void OnClickConfirm() { Choose(true); }
    void OnClickNegative() { Choose(false); }

protected:
    void Awake() override;
    bool ResultWithoutChoice() const override { return shownForm == Form::Warning; }

private:
    enum class Form { Start, Warning, Success };
    void Show(const Data::EventData& event, Form form);
    void DrawTexts(const std::string& message, const std::string& confirm, const std::string& negative = {});

    Text *textTitle = nullptr, *textMessage = nullptr;
    UIItem* reward = nullptr;
    UIButton *buttonConfirm = nullptr, *buttonNegative = nullptr;
    Form shownForm = Form::Start;
};

}  // namespace Brackmoor::Game
