#include "packages/nimbra-core/server/kakao_zat_validator.h"

#include "packages/nimbra-core/logging/kor_log.h"
#include "packages/nimbra-core/server/http_client_statics.h"

namespace Nimbra::V2::Core {
using namespace Engine;

Task<bool> KakaoZatValidator::Validate(AccountContext context) {
    const auto credentials = FromJsonText<std::optional<KakaoCredentialContext>>(context.credentials);
    if (!credentials) {
        KorLog::InternalError("credentials is Null");
        co_return false;
    }
    const KakaoVariables& variables = KakaoVariables::Required();
    WebRequest request{.Method = "POST",
                       .Url = variables.kakaoValidateUrl,
                       .Headers = {{"appId", credentials->appid},
                                   {"appSecret", credentials->appsecret},
                                   {"playerId", credentials->playerid},
                                   {"Authorization", "KakaoAK " + variables.kakaoAdminKey},
                                   {"Content-Type", Http::HttpDefaultConfiguration::contentType}},
                       .Body = DumpJson({{"zat", credentials->token}})};
    co_return (co_await Http::HttpClientStatics::SendRequest(std::move(request))).errorCode == 200;
}

}  // namespace Nimbra::V2::Core
