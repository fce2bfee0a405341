// The overlay of one tutorial stage: objects that its steps show and hide by id.
#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/scene/resources.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

class TutorialObject : public Component {
public:
    explicit TutorialObject(int id) : Id(id) {}
    const int Id;
};

// The monsters' way, as the crow flies.
class TutorialLine : public TutorialObject {
public:
    TutorialLine(int id, LineRenderer& lineRenderer) : TutorialObject(id), lineRenderer(&lineRenderer) {}

protected:
    void Start() override;

private:
    LineRenderer* lineRenderer;
};

class TutorialView : public Component {
public:
    static void RegisterTemplates();
    // Null for a stage that has no overlay, and so no tutorial.
    static const Template* TemplateFor(int stage);

    void ShowTutorialObject(int id) { SetShown(id, true); }
    void HideTutorialObject(int id) { SetShown(id, false); }
    void OnClickedButton();

protected:
    void Awake() override;

private:
    void SetShown(int id, bool shown);

    std::vector<TutorialObject*> tutorialObjects;
};

}  // namespace Brackmoor::Game
