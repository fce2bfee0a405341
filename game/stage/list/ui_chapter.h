// A chapter's card, and the stage buttons that its owner puts on it. Only the developer's stage list scene
// holds one.
#pragma once

#include <functional>

#include "game/data/tables/table_data_manager.h"
#include "game/ui/kit/copies.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {

// With the stage's table id.
using StageClicked = std::function<void(int)>;

class UIStage : public Component {
public:
    static void Build(Node& root);

    int Stage() const { return stage; }
    void SetStage(const Data::Stage& row, bool isLock, StageClicked onClicked);
    // A locked one is grey and takes no clicks.
    void SetInteractive(bool isLock);
    void Refresh(bool isLock) { SetInteractive(isLock); }

private:
    void OnClicked() const;

    UIButton* button = nullptr;
    StageClicked onClickedStageEvent;
    int stage = 0, tableId = 0;
};

class UIChapter : public Component {
public:
    static UIChapter& Build(Node& parent, std::string name);

    int Chapter() const { return chapter; }
    bool IsLock() const { return objectLock->ActiveSelf(); }
    // Hides every button: the owner takes one for each stage with GetButton.
    void SetChapter(int chapter, const Data::Rows<Data::Stage>& stages, StageClicked onClicked);
    UIStage& GetButton() { return stages.Take(); }
    void OnClickStage(int tableId) const;

private:
    Image* imageChapter = nullptr;
    Text* textChapter = nullptr;
    Node* objectLock = nullptr;
    Copies<UIStage> stages;
    StageClicked onClickedStageEvent;
    int chapter = 0;
};

}  // namespace Brackmoor::Game
