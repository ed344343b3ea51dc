/*
 * Implements the process interface on Linux through the proc file system and the process_vm_readv
 * and process_vm_writev calls. Processes come from the numeric directories under the proc root; a
 * process's executable is the first mapped .exe file that is a PE program, else the target of its
 * exe link, and version strings are read from that file through the process's root directory.
 * Identity pairs the start time from stat with the device and inode of the executable, so a reused
 * id can be told apart. Memory access loops over partial transfers and retries interrupted calls.
 */
#include "emulator/linux_process_system.h"

#include <sys/stat.h>
#include <sys/uio.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <set>
#include <system_error>

#include "base/ascii.h"
#include "base/file_io.h"
#include "base/lines.h"
#include "emulator/version_resource.h"

namespace morvane {

namespace {

// No executable or maps file worth reading is larger; a bigger one is read this far only.
constexpr std::size_t kMaxFileRead = std::size_t{256} << 20;
// The headers of a PE file lie well within this.
constexpr std::size_t kPeHeadSize = 64 * 1024;
// A stat line holds 52 numbers and a command name of at most 64 bytes.
constexpr std::size_t kStatFileSize = 4096;

// Base-16 from_chars over the whole text: an empty text, a "0x" prefix or any trailing character
// fails.
bool ParseHex(std::string_view text, std::uint64_t& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, 16);
  return ec == std::errc() && ptr == end && !text.empty();
}

// The next field up to a blank; the rest of the line after that one blank.
std::string_view TakeField(std::string_view& line) {
  // With no blank the whole line is the field and line becomes empty; two blanks in a row give an
  // empty field.
  const std::size_t blank = line.find(' ');
  std::string_view field = line.substr(0, blank);
  line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
  return field;
}

}  // namespace

std::optional<std::uint64_t> StartTimeOfStat(std::string_view stat) {
  // The command name sits in parentheses and may itself hold ')' or blanks, so the last ')' is
  // taken as its end and fields are counted from there.
  const std::size_t name_end = stat.rfind(')');
  if (name_end == std::string_view::npos) return std::nullopt;
  std::string_view rest = stat.substr(name_end + 1);
  if (!rest.starts_with(' ')) return std::nullopt;
  rest.remove_prefix(1);
  // Fields 3 (the state) to 21 come before it.
  for (int field = 3; field < 22; ++field) {
    // An empty field means a short or malformed line.
    if (TakeField(rest).empty()) return std::nullopt;
  }
  // Field 22 is the start time, in clock ticks since boot.
  std::string_view start = TakeField(rest);
  std::uint64_t value = 0;
  const char* end = start.data() + start.size();
  const auto [ptr, ec] = std::from_chars(start.data(), end, value);
  if (ec != std::errc() || ptr != end || start.empty()) return std::nullopt;
  return value;
}

// A maps line holds a range, perms, offset, device and inode, then an optional path; perms must
// have at least four characters, since callers read perms[0].
std::optional<MapsLine> ParseMapsLine(std::string_view line) {
  MapsLine out;
  const std::string_view range = TakeField(line);
  const std::size_t dash = range.find('-');
  if (dash == std::string_view::npos || !ParseHex(range.substr(0, dash), out.begin) ||
      !ParseHex(range.substr(dash + 1), out.end)) {
    return std::nullopt;
  }
  out.perms = std::string(TakeField(line));
  if (out.perms.size() < 4 || !ParseHex(TakeField(line), out.offset)) return std::nullopt;
  const std::string_view device = TakeField(line);
  const std::string_view inode = TakeField(line);
  if (device.empty() || inode.empty()) return std::nullopt;
  // The path column is padded with blanks; the name itself may hold blanks of its own.
  const std::size_t start = line.find_first_not_of(' ');
  // A line without a path, such as an anonymous mapping, leaves path empty.
  if (start != std::string_view::npos) out.path = std::string(line.substr(start));
  return out;
}

// Only readable mappings of positive size are kept, and one that starts where the last kept range
// ended extends it: 1000-2000 and 2000-3000 become 1000-3000.
std::vector<MemoryRange> ReadableRangesOfMaps(std::string_view maps) {
  std::vector<MemoryRange> ranges;
  LineReader lines(maps);
  std::string_view text;
  while (lines.Next(text)) {
    const auto line = ParseMapsLine(text);
    if (!line || line->perms[0] != 'r' || line->end <= line->begin) continue;
    if (!ranges.empty() && ranges.back().end == line->begin) {
      ranges.back().end = line->end;
    } else {
      ranges.push_back({line->begin, line->end});
    }
  }
  return ranges;
}

LinuxProcessSystem::LinuxProcessSystem(std::filesystem::path proc) : proc_(std::move(proc)) {}

// Paths are proc_/<pid>/<name>, so a proc root other than /proc can be given.
std::filesystem::path LinuxProcessSystem::ProcessFile(int pid, std::string_view name) const {
  return proc_ / std::to_string(pid) / name;
}

std::vector<int> LinuxProcessSystem::ListProcesses() {
  std::vector<int> pids;
  std::error_code error;
  // If the directory cannot be opened the error form of the iterator is the end, and the list is
  // empty.
  for (const auto& entry : std::filesystem::directory_iterator(proc_, error)) {
    const std::string name = entry.path().filename().string();
    int pid = 0;
    const auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (ec == std::errc() && ptr == name.data() + name.size() && pid > 0) pids.push_back(pid);
  }
  // Sorting makes the snapshot order that of the process ids.
  std::sort(pids.begin(), pids.end());
  return pids;
}

std::string LinuxProcessSystem::ExecutablePath(int pid) {
  // The maps file is searched first for a mapped .exe; the exe link is only the fallback.
  const FileBytes maps = ReadFileHead(ProcessFile(pid, "maps"), kMaxFileRead);
  if (!maps.error) {
    std::set<std::string> rejected;
    LineReader lines(maps.bytes);
    std::string_view text;
    while (lines.Next(text)) {
      const auto line = ParseMapsLine(text);
      // Only a mapping at file offset 0 with an absolute path ending in ".exe" in any case is
      // looked at, and a path already found not to be a PE program is not read again.
      if (!line || line->offset != 0 || line->path.empty() || line->path[0] != '/' ||
          !EndsWithIgnoringCase(line->path, ".exe") || rejected.contains(line->path)) {
        continue;
      }
      const FileBytes head =
          ReadFileHead(ProcessFile(pid, "root").string() + line->path, kPeHeadSize);
      const PeHeaders headers = head.error ? PeHeaders{} : ReadPeHeaders(head.bytes);
      // A DLL, a file that is no PE program or one that cannot be read is remembered as rejected,
      // and the search goes on.
      if (headers.is_pe && !headers.is_dll) return line->path;
      rejected.insert(line->path);
    }
  }
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink(ProcessFile(pid, "exe"), error);
  // When the link cannot be read the path is empty, which QueryVersionString answers with an empty
  // text.
  return error ? std::string() : exe.string();
}

std::string LinuxProcessSystem::QueryVersionString(int pid, const std::string& path,
                                                   std::string_view key) {
  if (path.empty()) return {};
  const std::filesystem::path file = ProcessFile(pid, "root").string() + path;
  // The last file read is cached by path, so consecutive queries of the same executable read it
  // once.
  if (file != cached_path_) {
    // Only a PE file is read whole; any other executable ends the query at its head.
    FileBytes head = ReadFileHead(file, kPeHeadSize);
    // A PE head that fills kPeHeadSize may have more file after it, so it is read again up to
    // kMaxFileRead; a shorter head is already the whole file.
    if (!head.error && ReadPeHeaders(head.bytes).is_pe && head.bytes.size() == kPeHeadSize) {
      head = ReadFileHead(file, kMaxFileRead);
    }
    cached_path_ = file;
    // A read error caches an empty file, so queries on this path give empty answers until another
    // path is asked.
    cached_file_ = head.error ? std::string() : std::move(head.bytes);
  }
  return morvane::QueryVersionString(key, cached_file_);
}

// Any failure gives no identity, which FindEmulator takes as a process not to use.
std::optional<ProcessIdentity> LinuxProcessSystem::Identity(int pid) {
  const FileBytes stat = ReadFileHead(ProcessFile(pid, "stat"), kStatFileSize);
  if (stat.error) return std::nullopt;
  const std::optional<std::uint64_t> start_time = StartTimeOfStat(stat.bytes);
  if (!start_time) return std::nullopt;
  // stat() follows the link to the executable file, also one deleted since it was started.
  struct stat exe {};
  if (::stat(ProcessFile(pid, "exe").c_str(), &exe) != 0) return std::nullopt;
  return ProcessIdentity{*start_time, static_cast<std::uint64_t>(exe.st_dev),
                         static_cast<std::uint64_t>(exe.st_ino)};
}

OpenStatus LinuxProcessSystem::OpenProcess(int pid) {
  // A one-byte read at address 0: the system checks access to the process before it looks at
  // the address, so a refusal says EPERM and an allowed read fails on the address only.
  std::uint8_t byte = 0;
  iovec local{&byte, 1};
  iovec remote{nullptr, 1};
  // A success would mean address 0 was readable; either way access was allowed.
  if (::process_vm_readv(pid, &local, 1, &remote, 1, 0) >= 0) return OpenStatus::kOpened;
  // ESRCH means the process is gone; any other error, such as the fault at address 0, is taken as
  // access allowed.
  switch (errno) {
    case EPERM:
    case EACCES:
      return OpenStatus::kDenied;
    case ESRCH:
      return OpenStatus::kFailed;
    default:
      return OpenStatus::kOpened;
  }
}

std::size_t LinuxProcessSystem::ReadMemory(int pid, std::uint64_t address,
                                           std::span<std::uint8_t> buffer) {
  // process_vm_readv may move fewer bytes than asked, so the loop resumes after the bytes done and
  // stops at an error or an empty transfer, returning the count so far for the caller to compare
  // with the size asked.
  std::size_t done = 0;
  while (done < buffer.size()) {
    iovec local{buffer.data() + done, buffer.size() - done};
    iovec remote{reinterpret_cast<void*>(address + done), buffer.size() - done};
    const ssize_t n = ::process_vm_readv(pid, &local, 1, &remote, 1, 0);
    // An interrupted call is retried from the same place.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

std::size_t LinuxProcessSystem::WriteMemory(int pid, std::uint64_t address,
                                            std::span<const std::uint8_t> bytes) {
  // Same loop as ReadMemory, for writes: a partial write resumes after the bytes already written.
  std::size_t done = 0;
  while (done < bytes.size()) {
    iovec local{const_cast<std::uint8_t*>(bytes.data() + done), bytes.size() - done};
    iovec remote{reinterpret_cast<void*>(address + done), bytes.size() - done};
    const ssize_t n = ::process_vm_writev(pid, &local, 1, &remote, 1, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

std::vector<MemoryRange> LinuxProcessSystem::ReadableRanges(int pid) {
  const FileBytes maps = ReadFileHead(ProcessFile(pid, "maps"), kMaxFileRead);
  // An unreadable maps file gives no ranges.
  if (maps.error) return {};
  return ReadableRangesOfMaps(maps.bytes);
}

}  // namespace morvane
