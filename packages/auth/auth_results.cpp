/*
 * Drops repeated platforms from a fetched list and derives the link state from what remains.
 */
#include "packages/auth/auth_results.h"

#include <algorithm>

#include "packages/auth/providers/auth_provider.h"

namespace Korvin::Auth {

FetchLinkedPlatformListResult::FetchLinkedPlatformListResult(EResultCode code,
                                                             const std::vector<LinkedPlatformDto>& platforms)
    : ResultBase{code} {
    for (const LinkedPlatformDto& platform : platforms) {
        if (std::ranges::count(LinkedPlatformList, platform) == 0) LinkedPlatformList.push_back(platform);
    }
    // An empty list keeps Unknown, whatever the code says.
    if (LinkedPlatformList.empty()) return;
    // A guest entry sent twice is down to one by now and still gives GuestOnly; guest plus another
    // platform gives ExternalIdProvider.
    const bool guestOnly = LinkedPlatformList.size() == 1 &&
                           LinkedPlatformList[0].platformType == PlatformTypeConst::SignInWithGuest;
    LinkState = guestOnly ? PlatformLinkState::GuestOnly : PlatformLinkState::ExternalIdProvider;
}

}  // namespace Korvin::Auth
