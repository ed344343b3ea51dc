#include "cli/line_filter.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>
#include <streambuf>
#include <vector>

namespace morvane::cli {

namespace {

// Large enough that a file is read in a few hundred system calls; the stream's own
// buffer is handed over without waiting whenever it holds less.
constexpr std::streamsize kChunkSize = 64 * 1024;

void WriteLine(std::ostream& out, std::string_view line, LineConverter convert) {
  // Lines of a file saved on Windows end in CR LF.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::string result = convert(line);
  out.write(result.data(), static_cast<std::streamsize>(result.size()));
  out.put('\n');
}

}  // namespace

void ConvertLines(std::istream& in, std::ostream& out, LineConverter convert) {
  std::streambuf& source = *in.rdbuf();
  std::vector<char> chunk(static_cast<std::size_t>(kChunkSize));
  std::string partial;  // the start of a line whose end is in a later chunk
  for (;;) {
    // in_avail() counts what the stream holds and, for a file stream, what the system
    // reports as ready (FIONREAD); with nothing ready the next read may wait for a person
    // or another program, so everything converted so far goes out first.
    std::streamsize ready = source.in_avail();
    if (ready <= 0) {
      out.flush();
      if (std::streambuf::traits_type::eq_int_type(source.sgetc(),
                                                   std::streambuf::traits_type::eof())) {
        break;
      }
      ready = std::max<std::streamsize>(source.in_avail(), 1);
    }
    const std::streamsize got = source.sgetn(chunk.data(), std::min(ready, kChunkSize));
    if (got <= 0) break;  // the input failed or ended after all
    const char* next = chunk.data();
    const char* const end = next + got;
    while (const void* found = std::memchr(next, '\n', static_cast<std::size_t>(end - next))) {
      const char* line_end = static_cast<const char*>(found);
      if (partial.empty()) {
        WriteLine(out, std::string_view(next, static_cast<std::size_t>(line_end - next)), convert);
      } else {
        partial.append(next, line_end);
        WriteLine(out, partial, convert);
        partial.clear();
      }
      next = line_end + 1;
    }
    partial.append(next, end);
  }
  if (!partial.empty()) WriteLine(out, partial, convert);
  out.flush();
}

}  // namespace morvane::cli
