#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "base/ui_text.h"

namespace morvane {

/// The outcome of reading a whole file: its bytes, or the system's error.
struct FileBytes {
  std::string bytes;
  std::error_code error;
};

/// Reads a whole file as bytes. Anything but a regular file (a folder, FIFO, device) is
/// refused without blocking: EISDIR for a folder, ENXIO for the rest. A save in place of the
/// same file by another of Morvane's processes is waited for (a shared flock), so that its
/// list is read whole.
FileBytes ReadWholeFile(const std::filesystem::path& path);

/// Reads at most `max_bytes` from the start of a file (all of a shorter file), so that
/// a huge file picked by mistake is not read whole. Refuses what ReadWholeFile refuses.
FileBytes ReadFileHead(const std::filesystem::path& path, std::size_t max_bytes);

/// Saves `bytes` as `path` so that the folder holds the old file or the new one, whole, even
/// when the program is killed: the bytes go into an unnamed file in the target's folder that
/// replaces the old file only once it is complete and synced. A symbolic link is followed to
/// the file it names (a dangling link's target is created). The old file's permission bits
/// are kept, and its owner and group where the process may give them (else the group when the
/// user is a member of it). Refused with the system's error, like a direct write: a file its
/// user may not write (EACCES) and anything but a regular file (EISDIR, ENXIO).
///
/// A writable file in a folder that takes no new file, and a file with more than one name
/// (hard links), are overwritten in place instead: one such save of a file at a time between
/// Morvane's processes (the next waits, on an advisory flock), and only once the disk has room
/// for the whole new file (else refused with the system's error, such as ENOSPC; EOPNOTSUPP
/// where the file system cannot reserve room and the new bytes are longer than the old file).
///
/// Once the new bytes are in place and synced (file and folder) the save is done. A failure
/// after the first byte of the old file was overwritten, or after the new file took its place,
/// is a ChangedFileError (base/changed_file_error.h). Returns the system's error, empty on
/// success.
std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// The text of an input/output error on `path`, as the error boxes show it: the path, then on a
/// line of its own the system's text (as it is in every language) or, for a save that had
/// changed the file (ChangedFileCategory), kChangedFileMessage (translated).
UiText ErrorText(const std::error_code& error, const std::filesystem::path& path);

}  // namespace morvane
