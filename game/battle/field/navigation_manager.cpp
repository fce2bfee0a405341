/*
 * Searches a field breadth first to find shortest routes and to tell what can be reached. A query
 * starts the one shared Search, which notes the walkable cells in its arrays, runs it, then reads
 * the answer from the step counts and parents that it leaves. The next query overwrites those, so
 * an answer must be read before another search begins. ExistPath and FindPath put the same search
 * to the selected stage's field.
 */
#include "game/battle/field/navigation_manager.h"

#include <algorithm>

#include "game/battle/field/field_manager.h"
#include "game/stage/lobby/stage_select_manager.h"

namespace Brackmoor::Game::NavigationManager {
namespace {

// A first-in, first-out search over flat arrays, which are kept from one search to the next. They have a rim
// of closed cells, so that a step needs no bounds check.
class Search {
public:
    static Search& Start(const FieldManager& field, const TileList& exceptTiles, bool crossAlly) {
        static Search search;
        search.Prepare(field, exceptTiles, crossAlly);
        return search;
    }

    // Spreads from the start until the goal comes up, or over all it can reach.
    void Run(Vec2Int start, std::optional<Vec2Int> goal) {
        // No cell has the index -1, so without a goal the loop ends only when the queue runs out.
        const int last = goal ? IndexOf(*goal) : Closed;
        const int neighborOffsets[] = {-stride, -1, stride, 1};
        int* const stepsTo = steps.data();
        int* end = queue.data();
        *end++ = IndexOf(start);
        // This overwrites even a closed start, which lets a search begin on a cell that is itself
        // taken.
        stepsTo[IndexOf(start)] = 0;

        // Stops when the goal is taken from the queue, not when it is first seen, so the cells one
        // step nearer have all been expanded and its parent is final.
        for (const int* next = queue.data(); next != end && *next != last; ++next) {
            const int cell = *next, distance = stepsTo[cell] + 1;
            for (const int offset : neighborOffsets) {
                const int neighbor = cell + offset;
                // Closed is below any distance, so this one test passes over closed cells as well
                // as those already nearer the start.
                if (stepsTo[neighbor] < distance) continue;
                if (stepsTo[neighbor] == Unreached) *end++ = neighbor;
                // Of the cells that are equally near the start, the one expanded last becomes the parent.
                stepsTo[neighbor] = distance;
                parent[neighbor] = cell;
            }
        }
    }

    bool HasReached(Vec2Int cell) const {
        return steps[IndexOf(cell)] != Closed && steps[IndexOf(cell)] != Unreached;
    }

    TileList CalcPathFromParent(const FieldManager& field, Vec2Int goal) const {
        if (!HasReached(goal)) return {};
        int cell = IndexOf(goal);
        TileList path(steps[cell] + 1);
        // Fills the path from its end. The parents may hold values from earlier searches, but only
        // cells reached in this one are followed; the value read after the start goes unused.
        for (auto tile = path.rbegin(); tile != path.rend(); ++tile, cell = parent[cell]) {
            *tile = field.GetTile({cell % stride - 1, cell / stride - 1});
        }
        return path;
    }

private:
    static constexpr int Closed = -1, Unreached = 1 << 30;

    void Prepare(const FieldManager& field, const TileList& exceptTiles, bool crossAlly) {
        // Room for coordinates 0 to width + 1 with a closed column at either end, since a cell's
        // column here is x + 1.
        stride = field.FieldWidth() + 4;
        steps.assign(stride * (field.FieldHeight() + 4), Closed);
        parent.resize(steps.size());
        queue.resize(steps.size());
        for (const Tile* tile : field.Tiles()) {
            if (crossAlly ? tile->IsMoveCrossAlly() : tile->IsMove())
                steps[IndexOf(tile->GridPosition)] = Unreached;
        }
        // Comes last, since it must close cells that the loop above has opened.
        for (const Tile* tile : exceptTiles) steps[IndexOf(tile->GridPosition)] = Closed;
    }

    // At width 11 the stride is 15 and cell (1, 1) gets index 32; 32 % 15 - 1 and 32 / 15 - 1 lead
    // back to it.
    int IndexOf(Vec2Int cell) const { return (cell.y + 1) * stride + cell.x + 1; }

    int stride = 0;
    std::vector<int> steps, parent, queue;
};

}  // namespace

TileList AstarFindPath(const FieldManager& field, Vec2Int startPos, Vec2Int goalPos,
                       const TileList& exceptTiles, bool crossAlly) {
    if (!field.GetTile(startPos) || !field.GetTile(goalPos)) return {};
    Search& search = Search::Start(field, exceptTiles, crossAlly);
    search.Run(startPos, goalPos);
    return search.CalcPathFromParent(field, goalPos);
}

bool ReachesAll(const FieldManager& field, const Tile& start, const TileList& goals,
                const TileList& exceptTiles) {
    Search& search = Search::Start(field, exceptTiles, false);
    search.Run(start.GridPosition, std::nullopt);
    return std::ranges::all_of(goals,
                               [&](const Tile* goal) { return search.HasReached(goal->GridPosition); });
}

FieldManager& GetFieldManager() {
    return StageSelectManager::Instance().SelectedFieldManager();
}

bool ExistPath(const Tile& startCell, const Tile& goalCell, const TileList& exceptTiles) {
    return !AstarFindPath(GetFieldManager(), startCell.GridPosition, goalCell.GridPosition, exceptTiles)
                .empty();
}

bool FindPath(const Tile& startCell, const Tile& goalCell, bool crossAlly, TileList& pathCells) {
    pathCells =
        AstarFindPath(GetFieldManager(), startCell.GridPosition, goalCell.GridPosition, {}, crossAlly);
    return !pathCells.empty();
}

}  // namespace Brackmoor::Game::NavigationManager
