// The offer of stamina for an advert, made when the player wants to play without any.
#pragma once

namespace Brackmoor::Util {

void ShowChargeStamina();

}  // namespace Brackmoor::Util
