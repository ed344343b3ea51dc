#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "emulator/process_system.h"

namespace morvane {

/// One line of /proc/PID/maps.
struct MapsLine {
  std::uint64_t begin = 0;
  std::uint64_t end = 0;
  std::string perms;  ///< "r-xp" and the like
  std::uint64_t offset = 0;
  std::string path;  ///< everything after the inode field and its padding, blanks included
};

/// The start time of a process (field 22, clock ticks since boot) from its /proc/PID/stat;
/// nothing when the text does not have that form. The command name (field 2) may hold blanks
/// and parentheses of its own, so the fields are counted from its last ")".
std::optional<std::uint64_t> StartTimeOfStat(std::string_view stat);

/// Parses one line of /proc/PID/maps; nothing when it does not have that form.
std::optional<MapsLine> ParseMapsLine(std::string_view line);
/// The readable ranges of a maps file: its "r" lines, adjacent ones joined.
std::vector<MemoryRange> ReadableRangesOfMaps(std::string_view maps);

/// The process services on Linux. A Windows program runs under Wine, which maps its .exe into
/// the process; that main PE module stands for the executable, so that its version resource
/// names the release. Memory goes through process_vm_readv and process_vm_writev.
class LinuxProcessSystem : public ProcessSystem {
 public:
  /// `proc` is where the process file system is mounted.
  explicit LinuxProcessSystem(std::filesystem::path proc = "/proc");

  /// The numeric entries of /proc, ascending.
  std::vector<int> ListProcesses() override;
  /// The first mapping, in address order, of a file at offset 0 whose name ends in ".exe" (any
  /// case) and that is a PE executable and no DLL; otherwise the target of /proc/PID/exe.
  std::string ExecutablePath(int pid) override;
  /// Reads the file through /proc/PID/root (the process's view of the file system); the last
  /// file read is kept, as one search asks the same file for several keys.
  std::string QueryVersionString(int pid, const std::string& path, std::string_view key) override;
  /// The start time from /proc/PID/stat, and the device and inode of the file /proc/PID/exe
  /// names.
  std::optional<ProcessIdentity> Identity(int pid) override;
  OpenStatus OpenProcess(int pid) override;
  std::size_t ReadMemory(int pid, std::uint64_t address, std::span<std::uint8_t> buffer) override;
  std::size_t WriteMemory(int pid, std::uint64_t address,
                          std::span<const std::uint8_t> bytes) override;
  std::vector<MemoryRange> ReadableRanges(int pid) override;

 private:
  std::filesystem::path ProcessFile(int pid, std::string_view name) const;

  std::filesystem::path proc_;
  std::filesystem::path cached_path_;
  std::string cached_file_;
};

}  // namespace morvane
