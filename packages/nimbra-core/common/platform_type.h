// The platforms that a player can sign in with, as the backend names them.
#pragma once

#include <array>

#include "packages/nimbra-core/common/utils.h"

namespace Nimbra::V2::Shared::Common {

enum class PlatformType { Guest, Apple, Google, Kakao, Facebook, KakaoGames };
BOOST_DESCRIBE_ENUM(PlatformType, Guest, Apple, Google, Kakao, Facebook, KakaoGames)

constexpr auto WireTexts(PlatformType) {
    return std::to_array<Core::WireText<PlatformType>>({
        {PlatformType::Guest, "SIGN_IN_WITH_GUEST"},
        {PlatformType::Apple, "SIGN_IN_WITH_APPLE"},
        {PlatformType::Google, "SIGN_IN_WITH_GOOGLE"},
        {PlatformType::Kakao, "SIGN_IN_WITH_KAKAO"},
        {PlatformType::Facebook, "SIGN_IN_WITH_FACEBOOK"},
        {PlatformType::KakaoGames, "SIGN_IN_WITH_KAKAO_GAMES"},
    });
}

}  // namespace Nimbra::V2::Shared::Common
