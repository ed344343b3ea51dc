#pragma once

#include <string>
#include <string_view>

namespace morvane {

/// Code type labels; their blanks are part of them and other code compares against them.
inline constexpr std::string_view kLabelCheat = "Cheat";
inline constexpr std::string_view kLabelCode = " Code ";
inline constexpr std::string_view kLabelGs = "  GS  ";
inline constexpr std::string_view kLabelCb = "  CB  ";
inline constexpr std::string_view kLabelAr3 = " AR3 ";
inline constexpr std::string_view kLabelInvalid = "-----";

/// Tells which of the code forms a code text is; "-----" for anything else.
std::string_view ClassifyCode(std::string_view code);

/// A number as at least three digits with leading zeros (7 -> "007", 1234 -> "1234").
std::string PadThree(int number);

}  // namespace morvane
