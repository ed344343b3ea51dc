// Feeds arbitrary bytes to the PE version resource reader: as a whole file, and as the resource
// section of a sound PE32 or PE32+ header, so that the resource tree and the VS_VERSIONINFO
// blocks are reached without the fuzzer having to invent the headers first.
#include "emulator/version_resource.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Put16(std::string& out, std::size_t at, std::uint32_t value) {
  out[at] = static_cast<char>(value & 0xFF);
  out[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}
void Put32(std::string& out, std::size_t at, std::uint32_t value) {
  Put16(out, at, value & 0xFFFF);
  Put16(out, at + 2, value >> 16);
}

// Headers whose one section, at file offset 0x200 and address 0x1000, is the resource table.
std::string WithHeaders(std::string_view section, bool plus) {
  std::string file(0x200, '\0');
  file[0] = 'M';
  file[1] = 'Z';
  Put32(file, 0x3C, 0x40);
  file.replace(0x40, 4, std::string("PE\0\0", 4));
  const std::uint16_t optional_size = plus ? 240 : 224;
  Put16(file, 0x46, 1);
  Put16(file, 0x54, optional_size);
  Put16(file, 0x56, 0x0102);
  const std::size_t opt = 0x58;
  Put16(file, opt, plus ? 0x20B : 0x10B);
  const std::size_t counts = opt + (plus ? 108 : 92);
  Put32(file, counts, 16);
  Put32(file, counts + 4 + 16, 0x1000);
  Put32(file, counts + 4 + 20, static_cast<std::uint32_t>(section.size()));
  const std::size_t header = opt + optional_size;
  Put32(file, header + 8, static_cast<std::uint32_t>(section.size()));
  Put32(file, header + 12, 0x1000);
  Put32(file, header + 16, static_cast<std::uint32_t>(section.size()));
  Put32(file, header + 20, 0x200);
  file.append(section);
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadPeHeaders(bytes);
  QueryVersionString(kFileVersionKey, bytes);
  for (bool plus : {false, true}) {
    const std::string file = WithHeaders(bytes, plus);
    if (!ReadPeHeaders(file).is_pe) std::abort();
    for (std::string_view key : {kOriginalFileNameKey, kFileVersionKey}) {
      QueryVersionString(key, file);
    }
  }
  return 0;
}
