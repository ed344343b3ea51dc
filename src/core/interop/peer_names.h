#pragma once

#include <string>
#include <string_view>

namespace morvane {

/// A comment as a peer's file holds it on one line: UTF-8, CR and LF turned into blanks.
std::string PeerNameText(std::string_view cp932_comment);

}  // namespace morvane
