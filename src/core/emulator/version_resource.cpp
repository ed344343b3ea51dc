#include "emulator/version_resource.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/ascii.h"
#include "base/hex.h"
#include "base/text_encoding.h"

namespace morvane {

namespace {

// Little-endian fields, read only when they lie wholly inside the bytes.
std::optional<std::uint16_t> U16At(std::string_view bytes, std::size_t offset) {
  if (offset > bytes.size() || bytes.size() - offset < 2) return std::nullopt;
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                    static_cast<unsigned char>(bytes[offset + 1]) << 8);
}
std::optional<std::uint32_t> U32At(std::string_view bytes, std::size_t offset) {
  const auto low = U16At(bytes, offset);
  const auto high = U16At(bytes, offset + 2);
  if (!low || !high) return std::nullopt;
  return static_cast<std::uint32_t>(*low) | static_cast<std::uint32_t>(*high) << 16;
}

constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint16_t kPe32PlusMagic = 0x20B;
constexpr std::uint16_t kFileDll = 0x2000;
constexpr std::uint32_t kResourceTypeVersion = 16;
constexpr std::uint32_t kVersionInfoId = 1;
constexpr std::uint32_t kSubdirectoryBit = 0x80000000U;
constexpr std::size_t kSectionHeaderSize = 40;

// Where the headers are, once they have been found sound.
struct Layout {
  std::size_t optional_header = 0;
  std::size_t optional_size = 0;
  std::size_t sections = 0;
  std::size_t section_count = 0;
  bool plus = false;
  std::uint16_t characteristics = 0;
};

std::optional<Layout> ReadLayout(std::string_view file) {
  if (file.size() < 64 || file[0] != 'M' || file[1] != 'Z') return std::nullopt;
  const auto pe = U32At(file, 0x3C);
  if (!pe || *pe > file.size() || file.size() - *pe < 24) return std::nullopt;
  if (file.substr(*pe, 4) != std::string_view("PE\0\0", 4)) return std::nullopt;
  Layout layout;
  layout.section_count = *U16At(file, *pe + 6);
  layout.optional_size = *U16At(file, *pe + 20);
  layout.characteristics = *U16At(file, *pe + 22);
  layout.optional_header = *pe + 24;
  const auto magic = U16At(file, layout.optional_header);
  if (!magic || layout.optional_size < 2 || (*magic != kPe32Magic && *magic != kPe32PlusMagic)) {
    return std::nullopt;
  }
  layout.plus = *magic == kPe32PlusMagic;
  layout.sections = layout.optional_header + layout.optional_size;
  return layout;
}

// A place in the file given by its relative virtual address: the offset and how many bytes
// of the section's raw data follow it in the file.
struct FileSpan {
  std::size_t offset = 0;
  std::size_t size = 0;
};

std::optional<FileSpan> SpanOfRva(std::string_view file, const Layout& layout, std::uint32_t rva) {
  for (std::size_t i = 0; i < layout.section_count; ++i) {
    const std::size_t header = layout.sections + i * kSectionHeaderSize;
    const auto address = U32At(file, header + 12);
    const auto raw_size = U32At(file, header + 16);
    const auto raw_offset = U32At(file, header + 20);
    if (!address || !raw_size || !raw_offset) return std::nullopt;
    if (rva < *address || rva - *address >= *raw_size) continue;
    const std::size_t offset = std::size_t{*raw_offset} + (rva - *address);
    if (offset >= file.size()) return std::nullopt;
    return FileSpan{offset,
                    std::min<std::size_t>(*raw_size - (rva - *address), file.size() - offset)};
  }
  return std::nullopt;
}

// The entry of a resource directory (at `directory` inside `resources`) to follow: the one
// with identifier `id` when given and present, else the first one when `first_if_missing`.
std::optional<std::uint32_t> DirectoryEntry(std::string_view resources, std::size_t directory,
                                            std::optional<std::uint32_t> id,
                                            bool first_if_missing) {
  const auto named = U16At(resources, directory + 12);
  const auto ids = U16At(resources, directory + 14);
  if (!named || !ids) return std::nullopt;
  const std::size_t count = std::size_t{*named} + *ids;
  std::optional<std::uint32_t> first;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = directory + 16 + i * 8;
    const auto name = U32At(resources, entry);
    const auto target = U32At(resources, entry + 4);
    if (!name || !target) return std::nullopt;
    if (!first) first = *target;
    if (id && (*name & kSubdirectoryBit) == 0 && *name == *id) return *target;
  }
  if (first_if_missing) return first;
  return std::nullopt;
}

// The bytes of the RT_VERSION resource (VS_VERSIONINFO), as the system's version query loads
// them: the resource named 1 (or the first one) in its first language.
std::optional<std::string_view> VersionResource(std::string_view file) {
  const auto layout = ReadLayout(file);
  if (!layout) return std::nullopt;
  const std::size_t directories = layout->optional_header + (layout->plus ? 112 : 96);
  const auto directory_count = U32At(file, layout->optional_header + (layout->plus ? 108 : 92));
  // The resource table is data directory 2; it has to lie inside the optional header.
  if (!directory_count || *directory_count <= 2 ||
      directories + 3 * 8 > layout->optional_header + layout->optional_size) {
    return std::nullopt;
  }
  const auto resource_rva = U32At(file, directories + 2 * 8);
  if (!resource_rva || *resource_rva == 0) return std::nullopt;
  const auto root = SpanOfRva(file, *layout, *resource_rva);
  if (!root) return std::nullopt;
  const std::string_view resources = file.substr(root->offset, root->size);

  // Three levels: type, name, language. The first two lead to directories, the last to data.
  auto type = DirectoryEntry(resources, 0, kResourceTypeVersion, false);
  if (!type || (*type & kSubdirectoryBit) == 0) return std::nullopt;
  auto name = DirectoryEntry(resources, *type & ~kSubdirectoryBit, kVersionInfoId, true);
  if (!name || (*name & kSubdirectoryBit) == 0) return std::nullopt;
  auto language = DirectoryEntry(resources, *name & ~kSubdirectoryBit, std::nullopt, true);
  if (!language || (*language & kSubdirectoryBit) != 0) return std::nullopt;
  const auto data_rva = U32At(resources, *language);
  const auto data_size = U32At(resources, *language + 4);
  if (!data_rva || !data_size) return std::nullopt;
  const auto data = SpanOfRva(file, *layout, *data_rva);
  if (!data) return std::nullopt;
  return file.substr(data->offset, std::min<std::size_t>(data->size, *data_size));
}

constexpr std::size_t Align4(std::size_t offset) { return (offset + 3) & ~std::size_t{3}; }

// One block of VS_VERSIONINFO: a length, a value length and type, a UTF-16 key, the value
// and the child blocks, each part aligned to 4 bytes from the start of the resource.
struct Block {
  std::size_t end = 0;  ///< one past the block, within the resource
  std::uint16_t value_length = 0;
  std::uint16_t type = 0;  ///< 1: text, value_length counts UTF-16 units; 0: binary bytes
  std::u16string key;
  std::size_t value = 0;     ///< offset of the value
  std::size_t children = 0;  ///< offset of the first child
};

std::optional<Block> ReadBlock(std::string_view resource, std::size_t at, std::size_t limit) {
  const auto length = U16At(resource, at);
  const auto value_length = U16At(resource, at + 2);
  const auto type = U16At(resource, at + 4);
  if (!length || !value_length || !type || *length < 6 || at + 6 > limit) return std::nullopt;
  Block block;
  block.end = std::min(at + *length, limit);
  block.value_length = *value_length;
  block.type = *type;
  std::size_t p = at + 6;
  for (;; p += 2) {
    if (p + 2 > block.end) return std::nullopt;
    const char16_t c = *U16At(resource, p);
    if (c == 0) break;
    block.key.push_back(c);
  }
  block.value = Align4(p + 2);
  const std::size_t value_bytes = block.type == 1 ? std::size_t{2} * *value_length : *value_length;
  block.children = Align4(block.value + value_bytes);
  return block;
}

bool KeyEquals(const std::u16string& key, std::string_view name) {
  if (key.size() != name.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (key[i] > 0x7F || ToLowerAscii(static_cast<char>(key[i])) != ToLowerAscii(name[i])) {
      return false;
    }
  }
  return true;
}

// The child block of `parent` named `name` (ASCII case ignored), the first of several.
std::optional<Block> Child(std::string_view resource, const Block& parent, std::string_view name) {
  std::size_t at = parent.children;
  while (at + 6 <= parent.end) {
    const auto child = ReadBlock(resource, at, parent.end);
    if (!child) return std::nullopt;
    if (KeyEquals(child->key, name)) return child;
    at = Align4(child->end);
  }
  return std::nullopt;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace

PeHeaders ReadPeHeaders(std::string_view head) {
  const auto layout = ReadLayout(head);
  if (!layout) return {};
  return PeHeaders{true, (layout->characteristics & kFileDll) != 0};
}

std::string QueryVersionString(std::string_view key, std::string_view file) {
  const auto resource = VersionResource(file);
  if (!resource) return {};
  const auto root = ReadBlock(*resource, 0, resource->size());
  if (!root) return {};

  // \VarFileInfo\Translation: its first entry is the language (low word) and code page.
  const auto var_info = Child(*resource, *root, "VarFileInfo");
  if (!var_info) return {};
  const auto translation = Child(*resource, *var_info, "Translation");
  if (!translation || translation->value_length < 4 || translation->value + 4 > translation->end) {
    return {};
  }
  const std::uint16_t language = *U16At(*resource, translation->value);
  const std::uint16_t code_page = *U16At(*resource, translation->value + 2);

  // \StringFileInfo\LLLLCCCC\key
  const auto string_info = Child(*resource, *root, "StringFileInfo");
  if (!string_info) return {};
  const auto table = Child(*resource, *string_info, HexUpper(language, 4) + HexUpper(code_page, 4));
  if (!table) return {};
  const auto value = Child(*resource, *table, key);
  if (!value || value->value_length == 0) return {};
  std::u16string text;
  for (std::size_t p = value->value; p + 2 <= value->end; p += 2) {
    const char16_t c = *U16At(*resource, p);
    if (c == 0) break;
    text.push_back(c);
  }
  return Utf8ToCp932(Utf16ToUtf8(text));
}

}  // namespace morvane
