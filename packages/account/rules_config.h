// Where the custom-token function is.
#pragma once

#include <string>

#include "packages/settings-assets/zombie_object.h"

namespace Korvin::Account {

// Holds the development and the production address of the function; SecureRulesService picks one
// of the two when it is constructed.
struct RulesConfig : ZombieObject<RulesConfig> {
    static RulesConfig& Instance() { return Required(); }

    std::string FirebaseSecureRulesDevUrl, FirebaseSecureRulesProdUrl;
};
// Describes the fields for reflection: one added above but not here stays invisible to code that
// reads the description.
BOOST_DESCRIBE_STRUCT(RulesConfig, (), (FirebaseSecureRulesDevUrl, FirebaseSecureRulesProdUrl))

ENGINE_DECLARE_EXCEPTION(NotInitializedSecureRulesException, Engine::Exception,
                         "DavuRuruzavazo Initialize에 실패했습니다. Assets/Korvin/Resources/RulesConfig의 "
                         "Firebase Secure Rules URL을 설정하세요.");
ENGINE_DECLARE_EXCEPTION(
    InvalidSecureRulesUrlException, Engine::Exception,
    "DavuRuruzavazo Initialize에 실패했습니다. 에디터 상단 Korvin/Firebase/Open Cloud Function "
    "Site를 선택하여 값을 세팅해주세요.");

}  // namespace Korvin::Account
