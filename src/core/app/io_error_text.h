#pragma once

#include <string>
#include <system_error>

namespace morvane {

/// The error box of a file shown by its error number only (a text or CSV list, a peer's cheat
/// file, the emulator's tables): "I/O エラー (N)" with the system's error number N.
inline std::string IoErrorText(const std::error_code& error) {
  return "I/O エラー (" + std::to_string(error.value()) + ")";
}

}  // namespace morvane
