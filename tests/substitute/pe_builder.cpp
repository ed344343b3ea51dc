/*
 * Builds in memory a minimal PE image whose only section carries a version resource, for tests
 * that read such files. BuildPeFile writes the headers and one section header into the first 0x200
 * bytes, then copies in the section that ResourceSection wraps around the VS_VERSIONINFO tree from
 * VersionInfo. Block encodes every node of that tree and writes each node's length last, after its
 * value and children are in place. Put16 and Put32 write every integer little-endian.
 */
#include "substitute/pe_builder.h"

namespace morvane::testing {

namespace {

// Low byte first, so through Put32 the value 0x12345678 lands as 78 56 34 12. The positions must
// already exist in out.
void Put16(std::string& out, std::size_t at, std::uint32_t value) {
  out[at] = static_cast<char>(value & 0xFF);
  out[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}
void Put32(std::string& out, std::size_t at, std::uint32_t value) {
  Put16(out, at, value & 0xFFFF);
  Put16(out, at + 2, value >> 16);
}
void Append16(std::string& out, std::uint32_t value) {
  out.resize(out.size() + 2);
  Put16(out, out.size() - 2, value);
}
void Append32(std::string& out, std::uint32_t value) {
  out.resize(out.size() + 4);
  Put32(out, out.size() - 4, value);
}
// Rounds the size up to a multiple of 4 with zero bytes: 10 becomes 12, and 12 stays 12.
void Pad4(std::string& out) { out.resize((out.size() + 3) & ~std::size_t{3}, '\0'); }

// UTF-8 to UTF-16 code units (the test texts need no surrogates beyond the basic plane).
std::u16string Utf16(std::string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    char32_t code = c;
    std::size_t length = 1;
    // The lead byte gives the sequence length and its payload bits, and each continuation byte
    // adds six more. A sequence cut short by the end of the text keeps the bits read so far.
    if (c >= 0xF0) {
      code = c & 0x07;
      length = 4;
    } else if (c >= 0xE0) {
      code = c & 0x0F;
      length = 3;
    } else if (c >= 0xC0) {
      code = c & 0x1F;
      length = 2;
    }
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    // U+1F600 gives 0xF600 here, then the pair 0xD83D, 0xDE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
    i += length;
  }
  return out;
}

// One VS_VERSIONINFO block: lengths, type, key, value and children, each aligned to 4 bytes.
std::string Block(std::string_view key, const std::string& value, std::uint16_t value_length,
                  std::uint16_t type, const std::vector<std::string>& children) {
  // The first six bytes hold total length, value length and type, and stay zero until the end. The
  // key follows them as NUL-terminated UTF-16.
  std::string out(6, '\0');
  for (char16_t c : Utf16(key)) Append16(out, c);
  Append16(out, 0);
  Pad4(out);
  out += value;
  for (const std::string& child : children) {
    Pad4(out);
    out += child;
  }
  // The total covers the padded key, the value and all children. For "VS_VERSION_INFO" the 6
  // header bytes plus 32 key bytes pad to 40 before the value starts.
  Put16(out, 0, static_cast<std::uint32_t>(out.size()));
  Put16(out, 2, value_length);
  Put16(out, 4, type);
  return out;
}

std::string VersionInfo(const PeFileOptions& options) {
  std::vector<std::string> strings;
  for (const auto& [key, value] : options.strings) {
    std::string text;
    const std::u16string units = Utf16(value);
    for (char16_t c : units) Append16(text, c);
    Append16(text, 0);
    // The value length of a text string counts UTF-16 units including the NUL, not bytes.
    strings.push_back(Block(key, text, static_cast<std::uint16_t>(units.size() + 1), 1, {}));
  }
  std::string translations;
  for (const auto& [language, code_page] : options.translations) {
    Append16(translations, language);
    Append16(translations, code_page);
  }
  std::string fixed;
  Append32(fixed, 0xFEEF04BD);
  Append32(fixed, 0x00010000);
  fixed.resize(52, '\0');
  return Block("VS_VERSION_INFO", fixed, 52, 0,
               {Block("StringFileInfo", "", 0, 1, {Block(options.table_name, "", 0, 1, strings)}),
                Block("VarFileInfo", "", 0, 1,
                      {Block("Translation", translations,
                             static_cast<std::uint16_t>(translations.size()), 0, {})})});
}

constexpr std::uint32_t kSectionRva = 0x1000;
constexpr std::uint32_t kHeadersSize = 0x200;

// The resource section: type 16 > name 1 > language 0x0411 > the version information.
std::string ResourceSection(const std::string& info) {
  std::string out;
  const auto directory = [&out](std::uint32_t id, std::uint32_t target) {
    out.resize(out.size() + 12, '\0');
    Append16(out, 0);  // named entries
    Append16(out, 1);  // id entries
    Append32(out, id);
    Append32(out, target);
  };
  // Each directory is a 16-byte header plus one 8-byte entry, 24 bytes in all, so the three
  // directories sit at 0, 0x18 and 0x30. The high bit marks an offset to a subdirectory, and the
  // last entry points at the data entry at 0x48.
  directory(16, 0x80000000U | 0x18);
  directory(1, 0x80000000U | 0x30);
  directory(0x0411, 0x48);
  // The data entry takes an RVA, not a section offset: the info follows the 16-byte entry at 0x58,
  // which gives RVA 0x1058.
  Append32(out, kSectionRva + 0x58);
  Append32(out, static_cast<std::uint32_t>(info.size()));
  Append32(out, 0);
  Append32(out, 0);
  out += info;
  return out;
}

}  // namespace

PeFileOptions VbaPeOptions(std::string_view file_version, std::string_view original_name) {
  PeFileOptions options;
  options.strings = {{"CompanyName", "Forgotten and the VBA development team"},
                     {"FileVersion", std::string(file_version)},
                     {"OriginalFilename", std::string(original_name)},
                     {"ProductName", "VisualBoyAdvance"}};
  return options;
}

std::string BuildPeFile(const PeFileOptions& options) {
  const std::string resources =
      options.version_resource ? ResourceSection(VersionInfo(options)) : std::string(16, '\0');
  // Rounds up to the 0x200 file alignment: 0x1A0 bytes take 0x200, and 0x201 take 0x400.
  const std::uint32_t raw_size = (static_cast<std::uint32_t>(resources.size()) + 0x1FF) & ~0x1FFU;
  std::string file(kHeadersSize + raw_size, '\0');
  file[0] = 'M';
  file[1] = 'Z';
  Put32(file, 0x3C, 0x40);
  file.replace(0x40, 4, std::string("PE\0\0", 4));
  const std::size_t coff = 0x44;
  const std::uint16_t optional_size = options.pe32_plus ? 240 : 224;
  Put16(file, coff, options.pe32_plus ? 0x8664 : 0x14C);
  Put16(file, coff + 2, 1);
  Put16(file, coff + 16, optional_size);
  Put16(file, coff + 18, (options.pe32_plus ? 0x0022 : 0x0102) | (options.dll ? 0x2000 : 0));
  const std::size_t opt = coff + 20;
  Put16(file, opt, options.pe32_plus ? 0x20B : 0x10B);
  // PE32 has an extra base-of-data field, so its image base sits 4 bytes later than in PE32+.
  if (options.pe32_plus) {
    Put32(file, opt + 24, 0x400000);
  } else {
    Put32(file, opt + 28, 0x400000);
  }
  Put32(file, opt + 32, 0x1000);
  Put32(file, opt + 36, 0x200);
  // Section alignment is 0x1000, so a 0x200-byte section gives an image size of 0x2000.
  Put32(file, opt + 56, kSectionRva + ((raw_size + 0xFFF) & ~0xFFFU));
  Put32(file, opt + 60, kHeadersSize);
  Put16(file, opt + 68, 2);
  // The data directory count comes right before the 8-byte entries. Entry 2, the resource
  // directory, stays zero without a version resource.
  const std::size_t counts = opt + (options.pe32_plus ? 108 : 92);
  Put32(file, counts, 16);
  if (options.version_resource) {
    Put32(file, counts + 4 + 2 * 8, kSectionRva);
    Put32(file, counts + 4 + 2 * 8 + 4, static_cast<std::uint32_t>(resources.size()));
  }
  // Without a version resource the section still exists and holds 16 zero bytes.
  const std::size_t section = opt + optional_size;
  file.replace(section, 5, ".rsrc");
  Put32(file, section + 8, static_cast<std::uint32_t>(resources.size()));
  Put32(file, section + 12, kSectionRva);
  Put32(file, section + 16, raw_size);
  Put32(file, section + 20, kHeadersSize);
  Put32(file, section + 36, 0x40000040);
  file.replace(kHeadersSize, resources.size(), resources);
  return file;
}

}  // namespace morvane::testing
