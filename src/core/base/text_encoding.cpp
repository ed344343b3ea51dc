#include "base/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace morvane {
namespace {

struct IconvCloser {
  void operator()(iconv_t cd) const { iconv_close(cd); }
};
using IconvHandle = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

// Length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Converts `in` with `cd`; an input sequence that does not convert is replaced by
// `replacement` and skipped (`skip` tells how many bytes to step over).
template <typename SkipFn>
std::string Convert(iconv_t cd, std::string_view in, std::string_view replacement, SkipFn skip) {
  std::string out;
  out.reserve(in.size() * 2);
  char* src = const_cast<char*>(in.data());
  std::size_t src_left = in.size();
  char buffer[256];
  while (src_left > 0) {
    char* dst = buffer;
    std::size_t dst_left = sizeof buffer;
    std::size_t rc = iconv(cd, &src, &src_left, &dst, &dst_left);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    if (rc != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL (a sequence cut off at the end): replace and step over it.
    out.append(replacement);
    std::size_t n = std::min(skip(static_cast<unsigned char>(*src)), src_left);
    src += n;
    src_left -= n;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  IconvHandle cd(iconv_open("UTF-8", "CP932"));
  if (cd.get() == reinterpret_cast<iconv_t>(-1)) return std::string(cp932);
  // A lead byte that does not pair is replaced alone, so the next byte is tried again.
  return Convert(cd.get(), cp932, "\xEF\xBF\xBD", [](unsigned char) { return std::size_t{1}; });
}

Utf8Scan ScanUtf8(std::string_view bytes) {
  Utf8Scan scan;
  scan.scanned = bytes.size();
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    if (lead < 0x80) {
      ++pos;
      continue;
    }
    std::size_t length = 0;
    // The allowed range of the second byte narrows for E0, ED, F0 and F4: that is what
    // shuts out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      break;
    }
    std::size_t i = 1;
    for (; i < length && pos + i < bytes.size(); ++i) {
      const auto next = static_cast<unsigned char>(bytes[pos + i]);
      const unsigned char lo = i == 1 ? low : 0x80;
      const unsigned char hi = i == 1 ? high : 0xBF;
      if (next < lo || next > hi) break;
    }
    if (i < length) {
      // Either the text ended inside the character, or a byte does not belong there.
      scan.cut_at_end = pos + i == bytes.size();
      break;
    }
    pos += length;
  }
  scan.whole_bytes = pos;
  return scan;
}

bool IsStrictUtf8(std::string_view bytes) { return ScanUtf8(bytes).valid(); }

std::string_view CutUtf8(std::string_view utf8, std::size_t max_bytes) {
  if (utf8.size() <= max_bytes) return utf8;
  std::size_t end = max_bytes;
  // Step back over continuation bytes to the start of the character that would be cut.
  while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
  return utf8.substr(0, end);
}

std::string Utf8ToCp932(std::string_view utf8) {
  IconvHandle to(iconv_open("CP932", "UTF-8"));
  IconvHandle back(iconv_open("UTF-8", "CP932"));
  if (to.get() == reinterpret_cast<iconv_t>(-1) || back.get() == reinterpret_cast<iconv_t>(-1)) {
    return std::string(utf8);
  }
  auto skip = [](unsigned char) { return std::size_t{1}; };
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
      out += utf8[pos++];
      continue;
    }
    const Utf8Scan scan = ScanUtf8(utf8.substr(pos, 4));
    const std::size_t length =
        scan.whole_bytes == 0 ? 0 : Utf8SequenceLength(static_cast<unsigned char>(utf8[pos]));
    if (length == 0 || length > scan.whole_bytes) {
      out += '?';
      ++pos;
      // The rest of a broken sequence is no character of its own.
      while (pos < utf8.size() && (static_cast<unsigned char>(utf8[pos]) & 0xC0) == 0x80) ++pos;
      continue;
    }
    const std::string_view character = utf8.substr(pos, length);
    pos += length;
    if (character == "\xC2\xA5") {  // U+00A5 YEN SIGN
      out += '\x5C';
      continue;
    }
    if (character == "\xE2\x80\xBE") {  // U+203E OVERLINE
      out += '\x7E';
      continue;
    }
    // The converter also takes characters Microsoft's table lacks (U+301C for 0x8160, ...);
    // a character is in the table only when its bytes read back as the same character.
    const std::string bytes = Convert(to.get(), character, "", skip);
    if (!bytes.empty() && Convert(back.get(), bytes, "", skip) == character) {
      out += bytes;
    } else {
      out += '?';
    }
  }
  return out;
}

std::string TextFileToCp932(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    return Utf8ToCp932(bytes.substr(kByteOrderMark.size()));
  }
  const Utf8Scan scan = ScanUtf8(bytes);
  // Pure ASCII reads the same either way; well-formed UTF-8 beyond ASCII is taken as UTF-8.
  if (!scan.valid()) return std::string(bytes);
  const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return ascii ? std::string(bytes) : Utf8ToCp932(bytes);
}

}  // namespace morvane
