#include "gui/adapters/cp932_text.h"

#include <algorithm>

#include "base/text_encoding.h"

// Qt 6.4's "windows-31j" decoder (ICU) drops a dangling lead byte and encodes unmappable
// characters as 0xFCFC instead of "?", so the conversion goes through the core's iconv one.
namespace morvane::gui {
namespace {

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

QString FromCp932(std::string_view bytes) {
  // Most cells are codes: plain ASCII needs no converter.
  if (IsAscii(bytes))
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return FromUtf8(Cp932ToUtf8(bytes));
}

std::string ToCp932(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  const std::string_view view(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  if (IsAscii(view)) return std::string(view);
  return Utf8ToCp932(view);
}

QString FromUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace morvane::gui
