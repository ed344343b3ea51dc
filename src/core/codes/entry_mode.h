#pragma once

namespace morvane {

/// How the code box is read: one code a line with the comment box's comment (divided),
/// or codes and comments mixed in the box (combined).
enum class EntryMode { kDivided, kCombined };

}  // namespace morvane
