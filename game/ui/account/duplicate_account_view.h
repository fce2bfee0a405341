// The choice of which progress to keep, when a sign-in is already linked to another game account.
#pragma once

#include <array>
#include <optional>

#include "engine/core/completion_source.h"
#include "engine/core/date_time.h"
#include "game/ui/widgets/ui_button.h"

namespace Brackmoor::Game {

enum class OnClickLinkPlatform { None = -1, CurAccountId = 0, PreAccountId = 1, Cancel = 2 };

class DuplicateAccountView : public Component {
public:
    // It fills its parent, and starts hidden.
    static DuplicateAccountView& Build(Node& parent, std::string name);

    // `linkedAt` is when the other account was linked, in UTC.
    Task<OnClickLinkPlatform> Show(DateTime linkedAt);
    // Choosing the chosen one again clears the choice.
    void OnToggle(int index);
    void OnClickLink();
    void OnCancel() { Finish(OnClickLinkPlatform::Cancel); }
    void Close() { GetNode().SetActive(false); }

private:
    void Finish(OnClickLinkPlatform choice);

    Text* textPreData = nullptr;
    // The other account's, then this one's.
    std::array<Node*, 2> objectToggles{};
    UIButton* buttonLink = nullptr;

    int selectToggle = -1;
    std::optional<CompletionSource<OnClickLinkPlatform>> taskCompletionSource;
};

}  // namespace Brackmoor::Game
