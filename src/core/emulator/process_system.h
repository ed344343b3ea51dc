#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

/// How opening another process for memory access went.
enum class OpenStatus {
  kOpened,  ///< its memory may be read and written
  kDenied,  ///< the system refuses access to its memory (for example Yama's ptrace_scope)
  kFailed,  ///< it is gone, or cannot be opened for another reason
};

/// A range of the target's address space that its memory map marks readable; adjacent
/// readable mappings are one range.
struct MemoryRange {
  std::uint64_t begin = 0;
  std::uint64_t end = 0;  ///< one past the last byte

  bool operator==(const MemoryRange&) const = default;
};

/// What tells a process from a later one that gets the same id: its start time and its
/// executable file, which an exec replaces. Two looks with equal identities saw one process.
struct ProcessIdentity {
  std::uint64_t start_time = 0;  ///< in clock ticks since boot
  std::uint64_t exe_device = 0;  ///< the device of the executable file
  std::uint64_t exe_inode = 0;   ///< its inode

  bool operator==(const ProcessIdentity&) const = default;
};

/// What the emulator link needs of the operating system: the process list, each process's
/// executable and its version resource, and another process's memory. The Linux implementation
/// reads /proc and uses process_vm_readv / process_vm_writev; tests substitute their own.
/// Memory calls may come from a worker thread while nothing else uses the object.
class ProcessSystem {
 public:
  virtual ~ProcessSystem() = default;

  /// The running processes' ids in snapshot order.
  virtual std::vector<int> ListProcesses() = 0;
  /// The path of the process's executable (for a Windows program, its main PE module); empty
  /// when it cannot be had.
  virtual std::string ExecutablePath(int pid) = 0;
  /// QueryVersionString(key, ...) of the executable at `path` of process `pid`; empty when the
  /// file cannot be read or has no such string. Code page 932.
  virtual std::string QueryVersionString(int pid, const std::string& path,
                                         std::string_view key) = 0;
  /// The process's identity; nothing when it is gone or cannot be looked at.
  virtual std::optional<ProcessIdentity> Identity(int pid) = 0;
  /// Checks that the process's memory can be reached.
  virtual OpenStatus OpenProcess(int pid) = 0;
  /// Reads into `buffer` from `address`; the number of bytes read, which is less than asked
  /// when the read ran into memory that cannot be read (0 on failure).
  virtual std::size_t ReadMemory(int pid, std::uint64_t address,
                                 std::span<std::uint8_t> buffer) = 0;
  /// Writes `bytes` at `address`; the number of bytes written.
  virtual std::size_t WriteMemory(int pid, std::uint64_t address,
                                  std::span<const std::uint8_t> bytes) = 0;
  /// The readable ranges of the process's address space, ascending and merged.
  virtual std::vector<MemoryRange> ReadableRanges(int pid) = 0;
};

}  // namespace morvane
