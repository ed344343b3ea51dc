/*
 * Keeps fake processes in a map by id. Each process has a path, version strings, an identity, an
 * open status, a writable flag and memory regions keyed by start address. Tests build that state
 * with AddProcess and Put, and check it with Peek, writes and after_write. The ProcessSystem
 * overrides read and change the same state. Reads and writes go byte by byte through ByteAt, stop
 * at the first address that no region holds, and return how many bytes they handled.
 */
#include "support/fake_process_system.h"

namespace morvane::testing {

FakeProcessSystem::Process& FakeProcessSystem::AddProcess(int pid, std::string_view original_name,
                                                          std::string_view file_version) {
  // operator[] creates the process with its default path, identity and open state when the id is
  // new. For an existing id it reuses the entry and keeps its memory.
  Process& process = processes[pid];
  process.versions["OriginalFileName"] = std::string(original_name);
  process.versions["FileVersion"] = std::string(file_version);
  return process;
}

void FakeProcessSystem::Put(int pid, std::uint64_t address, std::string_view bytes) {
  // A second Put at the same start address replaces that region. A Put at another start adds a new
  // region.
  processes[pid].memory[address] = std::string(bytes);
}

// Each byte of the window comes from whichever region covers it, and uncovered bytes stay zero.
// With "ab" at 0x100, Peek(pid, 0xFF, 4) gives "\0ab\0"; an unknown pid gives all zeros.
std::string FakeProcessSystem::Peek(int pid, std::uint64_t address, std::size_t size) const {
  std::string out(size, '\0');
  const auto it = processes.find(pid);
  if (it == processes.end()) return out;
  for (const auto& [start, bytes] : it->second.memory) {
    for (std::size_t i = 0; i < size; ++i) {
      if (address + i >= start && address + i < start + bytes.size()) {
        out[i] = bytes[address + i - start];
      }
    }
  }
  return out;
}

char* FakeProcessSystem::ByteAt(int pid, std::uint64_t address) {
  auto it = processes.find(pid);
  if (it == processes.end()) return nullptr;
  auto& memory = it->second.memory;
  // upper_bound finds the first region that starts after address, so only the region just before
  // it can hold the byte. With "abc" at 0x100, address 0x102 is offset 2, and 0x103 is past the
  // end, so it gets nullptr.
  auto region = memory.upper_bound(address);
  if (region == memory.begin()) return nullptr;
  --region;
  if (address - region->first >= region->second.size()) return nullptr;
  return region->second.data() + (address - region->first);
}

std::vector<int> FakeProcessSystem::ListProcesses() {
  std::vector<int> pids;
  for (const auto& [pid, process] : processes) pids.push_back(pid);
  return pids;
}

std::string FakeProcessSystem::ExecutablePath(int pid) {
  const auto it = processes.find(pid);
  return it == processes.end() ? std::string() : it->second.path;
}

std::string FakeProcessSystem::QueryVersionString(int pid, const std::string& path,
                                                  std::string_view key) {
  const auto it = processes.find(pid);
  if (it == processes.end() || path != it->second.path) return {};
  const auto value = it->second.versions.find(key);
  return value == it->second.versions.end() ? std::string() : value->second;
}

std::optional<ProcessIdentity> FakeProcessSystem::Identity(int pid) {
  const auto it = processes.find(pid);
  if (it == processes.end()) return std::nullopt;
  return it->second.identity;
}

OpenStatus FakeProcessSystem::OpenProcess(int pid) {
  const auto it = processes.find(pid);
  return it == processes.end() ? OpenStatus::kFailed : it->second.open;
}

std::size_t FakeProcessSystem::ReadMemory(int pid, std::uint64_t address,
                                          std::span<std::uint8_t> buffer) {
  // An unopened process reads nothing. Because the loop asks ByteAt for each byte, a read runs on
  // across regions that touch.
  if (OpenProcess(pid) != OpenStatus::kOpened) return 0;
  std::size_t n = 0;
  for (; n < buffer.size(); ++n) {
    const char* byte = ByteAt(pid, address + n);
    if (byte == nullptr) break;
    buffer[n] = static_cast<std::uint8_t>(*byte);
  }
  return n;
}

std::size_t FakeProcessSystem::WriteMemory(int pid, std::uint64_t address,
                                           std::span<const std::uint8_t> bytes) {
  // The write is recorded before any check, so refused and partial writes appear too, with the
  // requested size.
  writes.push_back({static_cast<std::uint64_t>(pid), address, bytes.size()});
  std::size_t n = 0;
  if (OpenProcess(pid) == OpenStatus::kOpened && processes[pid].writable) {
    for (; n < bytes.size(); ++n) {
      char* byte = ByteAt(pid, address + n);
      if (byte == nullptr) break;
      *byte = static_cast<char>(bytes[n]);
    }
  }
  // Runs even when nothing was written, so a test can change the process before the next call.
  if (after_write) after_write(pid);
  return n;
}

std::vector<MemoryRange> FakeProcessSystem::ReadableRanges(int pid) {
  std::vector<MemoryRange> ranges;
  const auto it = processes.find(pid);
  if (it == processes.end()) return ranges;
  for (const auto& [start, bytes] : it->second.memory) {
    // Relies on the map's ascending starts. Touching regions merge: 4 bytes at 0x100 and 2 at
    // 0x104 give [0x100, 0x106), and a gap starts a new range.
    if (!ranges.empty() && ranges.back().end == start) {
      ranges.back().end += bytes.size();
    } else {
      ranges.push_back({start, start + bytes.size()});
    }
  }
  return ranges;
}

}  // namespace morvane::testing
