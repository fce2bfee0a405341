// Who logs in on the realtime connection, from which device and in which session.
#pragma once

#include "packages/auth-session/auth_session_storage.h"
#include "packages/auth-session/korvin_uuid.h"
#include "packages/nimbra-core/rpc/account_records.h"

namespace Nimbra::V2::Client {

inline Core::AccountContext MakeAccountContext(std::string accountId, std::string idToken,
                                               Korvin::Session::IAuthSessionStorage& session) {
    return {.accountId = std::move(accountId),
            .credentials = std::move(idToken),
            .Uuid = Korvin::KorvinUUID::GetUniqueId(),
            .SessionId = session.SessionId(),
            .IsSessionActive = session.IsSessionActive(),
            .SessionStartedAt = session.SessionStartTimeInfo().Utc.ToUnixMilliseconds()};
}

}  // namespace Nimbra::V2::Client
