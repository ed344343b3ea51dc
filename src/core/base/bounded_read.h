#pragma once

#include <cstddef>
#include <filesystem>

#include "base/file_io.h"

namespace morvane {

/// The most bytes of a list or table file the program reads whole: text and CSV lists, the
/// cheat files of RetroArch and mGBA, VbaAddress.dat and VbaSearchAddress.dat. The largest real
/// ones hold a few hundred kilobytes (a RetroArch cheat database file); the import keeps at
/// most 100 rows of them anyway. A larger file is refused rather than read, so that a huge
/// file picked by mistake (or made to harm) costs no more memory than a real one.
inline constexpr std::size_t kMaxListFileBytes = std::size_t{1} << 20;

/// Reads a whole file of at most `max_bytes` bytes. A longer one is refused with EFBIG
/// (std::errc::file_too_large) after reading no more than `max_bytes` + 1 of its bytes, and
/// with no bytes kept. Refuses what ReadWholeFile refuses.
FileBytes ReadBoundedFile(const std::filesystem::path& path,
                          std::size_t max_bytes = kMaxListFileBytes);

}  // namespace morvane
