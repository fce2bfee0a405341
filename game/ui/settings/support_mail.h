// The e-mail that a player sends to support, with what is known about the device filled in.
#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "game/common/prelude.h"

namespace Brackmoor::Game {

struct SupportSetting {
    std::string MailAddress;
};
BOOST_DESCRIBE_STRUCT(SupportSetting, (), (MailAddress))

// A "mailto:" address. The text is Korean for a Korean player, and English for all others.
std::string SupportMailUrl(const std::string& accountId);

}  // namespace Brackmoor::Game
