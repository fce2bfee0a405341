/*
 * Brings a stage's overlay to life: the view gathers its objects, hides them and switches them by
 * id, while the line takes its two ends from the selected field.
 */
#include "game/stage/tutorial/tutorial_view.h"

#include "game/battle/field/field_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"

namespace Brackmoor::Game {

// Joins just one spawn tile and one goal tile, even on a field with several. If either is missing,
// the points stay untouched.
void TutorialLine::Start() {
    const FieldManager& field = StageSelectManager::Instance().SelectedFieldManager();
    const Tile *const from = field.GetSpawnTile(0), *const to = field.GetRandomGoalTile();
    if (from && to) lineRenderer->Points = {from->WorldPosition(), to->WorldPosition()};
}

void TutorialView::Awake() {
    tutorialObjects = GetNode().GetAllInChildren<TutorialObject>();
    for (const TutorialObject* object : tutorialObjects) object->GetNode().SetActive(false);
}

// Objects that share an id switch together, and an unknown id changes nothing.
void TutorialView::SetShown(int id, bool shown) {
    for (const TutorialObject* object : tutorialObjects) {
        if (object->Id == id) object->GetNode().SetActive(shown);
    }
}

void TutorialView::OnClickedButton() {
    TutorialManager::Instance().OnClickedButton();
}

}  // namespace Brackmoor::Game
