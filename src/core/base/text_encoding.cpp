#include "base/text_encoding.h"

#include <iconv.h>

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

std::string Utf8ToCp932(std::string_view utf8) {
  IconvHandle cd(iconv_open("CP932", "UTF-8"));
  if (cd.get() == reinterpret_cast<iconv_t>(-1)) return std::string(utf8);
  return Convert(cd.get(), utf8, "?", Utf8SequenceLength);
}

}  // namespace morvane
