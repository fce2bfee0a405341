/*
 * Edits chapter and event records in memory and turns the document into JSON text; nothing here
 * saves, so callers must.
 */
#include "game/data/player/game_data.h"

#include "engine/core/json.h"
#include "game/data/player/records.h"

namespace Brackmoor::Data {

bool ChapterData::AddClearStage(int stage) {
    return AddOnce(ClearStages, stage);
}

void ChapterData::OnThumbsUp(int stage) {
    AddOnce(ThumbsUpStages, stage);
}

void ChapterData::OffThumbsUp(int stage) {
    std::erase(ThumbsUpStages, stage);
}

// CompletedCount and the times stay as they were.
void EventData::End(GameEventState endState) {
    State = endState;
    TargetValue = 0;
    Value = 0;
}

std::string GameData::ToString() const {
    return ToJsonText(*this);
}

}  // namespace Brackmoor::Data
