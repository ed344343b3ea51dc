#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace morvane::gui {

/// Code page 932 bytes as a QString; a byte sequence that does not decode shows as U+FFFD.
QString FromCp932(std::string_view bytes);
/// A QString as code page 932 bytes; a character code page 932 cannot hold becomes "?".
std::string ToCp932(const QString& text);
/// A UTF-8 text of the core (messages, paths) as a QString.
QString FromUtf8(std::string_view utf8);

}  // namespace morvane::gui
