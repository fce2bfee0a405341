// The root of a stage, and the forest around its field.
#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/field/camera_manager.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/field/tile_grid_manager.h"
#include "game/battle/towers/tower_manager.h"
#include "game/common/constant.h"

namespace Brackmoor::Game {
namespace {

// As much as the widest view of a stage takes in.
constexpr Vec2 ForestSize{18, 38};

// Beside the field only low plants are picked, elsewhere one time in four. Repeated names weigh
// the draw: four of the six tall entries are pines.
const char* PickScenery(Random& random, bool besideField) {
    constexpr std::array tall{"decor_pine", "decor_pine", "decor_pine",
                              "decor_oak",  "decor_bush", "decor_pine"};
    constexpr std::array low{"decor_tuft",     "decor_flowers", "decor_stone",
                             "decor_mushroom", "decor_bush",    "decor_tuft"};
    return (besideField || random.Next(4) == 0 ? low : tall)[random.Next(6)];
}

// Planted from the top down, so that nearer things cover farther ones. It has a seed of its own: scenery must
// not use up the game's numbers.
Node& AddForest(Node& parent, int fieldWidth) {
    Node& forest = parent.AddChild(Format("forest{0}", fieldWidth));
    forest.SetActive(false);
    // Seeded with the width, so that a given width grows the same forest each time.
    Random random(fieldWidth);
    // Half the width of a field with one more cell on either side, measured from the centre.
    const float edge = static_cast<float>(fieldWidth + 2) * Constant::TileHalfSize;
    const Vec2 reach = glm::min(Vec2(edge + 2.6f, 2 * edge + 7), ForestSize / 2.0f);
    for (float y = reach.y; y > -reach.y; y -= 1.3f) {
        for (float x = -reach.x; x < reach.x; x += 1.3f) {
            const Vec2 foot{x + random.Range(-0.45f, 0.45f), y + random.Range(-0.4f, 0.4f)};
            // How far the foot lies outside the square clearing; negative within it. With the edge
            // at 4, a foot at (5, 2) has a gap of 1.
            const float gap = std::max(std::abs(foot.x), std::abs(foot.y)) - edge;
            // Keeps a strip of 0.3 around the clearing bare, and leaves out about one in four of
            // the rest.
            if (gap < 0.3f || random.Next(4) == 0) continue;
            Node& plant = forest.AddChild("scenery");
            plant.SetLocalPosition(foot);
            plant.Add<SpriteRenderer>(RequireSprite(PickScenery(random, gap < 0.9f)),
                                      Sorting{"Background", 1});
        }
    }
    return forest;
}

FieldManager& AddField(Node& root) {
    FieldManager& field = root.Add<FieldManager>();
    root.AddChild("backdrop").Add<SpriteRenderer>(RequireSprite("backdrop"), Sorting{"Background"}).Size =
        ForestSize;
    // One forest for each odd width from 11 to 19, so the one for width 15 is at index 2.
    for (int width = 11; width <= 19; width += 2) field.GridObjectList.push_back(&AddForest(root, width));
    field.TransformTiles = &root.AddChild("transformTiles");
    return field;
}

}  // namespace

StageController& StageController::Build(Node& root) {
    StageController& stage = root.Add<StageController>();
    stage.FieldManager = &AddField(root);
    stage.TileGridManager = &root.Add<Game::TileGridManager>(root.AddChild("tilePalette"));
    stage.TowerManager =
        &root.Add<Game::TowerManager>(root.AddChild("transformTowers"), root.AddChild("transformHero"),
                                      root.AddChild("transformGateKeeper"));
    stage.TransformMonsters = &root.AddChild("TransformMonsters");

    Camera& camera = root.AddChild("settingCamera").Add<Camera>();
    // The stage is rendered into a texture of its own rather than straight to the screen.
    camera.SetTargetTexture(std::make_shared<RenderTexture>());
    stage.CameraManager = &root.Add<Game::CameraManager>(camera);

    // Must come after the managers are added: it finds them by searching the tree, and
    // TileController reaches the overlay layers through this pointer.
    for (StageBase* manager : root.GetAllInChildren<StageBase>()) manager->StageController = &stage;
    return stage;
}

}  // namespace Brackmoor::Game
