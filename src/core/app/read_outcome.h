#pragma once

namespace morvane {

/// How reading a list file into the document ended (OpenCheatFile, ImportPeerFile,
/// ImportTextListFile). The readers tell the user why they did not take a file, and none of
/// them touches the current file name: the open commands name the document once they know
/// the outcome (OpenAndShow in open_commands.cpp).
enum class ReadOutcome {
  kTaken,       ///< the file's list replaced the document's rows
  kRefused,     ///< read, but its list not taken: a message said why, or a question was cancelled
  kUnreadable,  ///< the file could not be read: the error box said why
};

}  // namespace morvane
