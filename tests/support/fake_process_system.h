#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "emulator/process_system.h"

namespace morvane::testing {

/// A ProcessSystem in memory: processes with a path, version strings and memory regions.
/// The snapshot lists them by ascending id.
class FakeProcessSystem : public ProcessSystem {
 public:
  struct Process {
    std::string path = "/opt/vba/VisualBoyAdvance.exe";
    std::map<std::string, std::string, std::less<>> versions;  ///< key -> value (code page 932)
    /// What Identity reports; a test changes it to stand for another program that got the id.
    ProcessIdentity identity{1, 1, 1};
    OpenStatus open = OpenStatus::kOpened;
    bool writable = true;
    std::map<std::uint64_t, std::string> memory;  ///< regions by start address; no overlaps
  };

  std::map<int, Process> processes;
  /// Every memory write, in order: (pid, address, size).
  std::vector<std::vector<std::uint64_t>> writes;
  /// Called after each memory write, with its pid: what happens before the next call.
  std::function<void(int pid)> after_write;

  /// A process whose version resource names `original_name` and `file_version`.
  Process& AddProcess(int pid, std::string_view original_name, std::string_view file_version);
  /// Bytes of process `pid` at `address`, as a region of their own.
  void Put(int pid, std::uint64_t address, std::string_view bytes);
  /// The bytes at [address, address + size) (zero where nothing is).
  std::string Peek(int pid, std::uint64_t address, std::size_t size) const;

  std::vector<int> ListProcesses() override;
  std::string ExecutablePath(int pid) override;
  std::string QueryVersionString(int pid, const std::string& path, std::string_view key) override;
  std::optional<ProcessIdentity> Identity(int pid) override;
  OpenStatus OpenProcess(int pid) override;
  std::size_t ReadMemory(int pid, std::uint64_t address, std::span<std::uint8_t> buffer) override;
  std::size_t WriteMemory(int pid, std::uint64_t address,
                          std::span<const std::uint8_t> bytes) override;
  std::vector<MemoryRange> ReadableRanges(int pid) override;

 private:
  // The byte at `address`, or nothing when no region holds it.
  char* ByteAt(int pid, std::uint64_t address);
};

}  // namespace morvane::testing
