#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codes/decoded_line.h"
#include "codes/memory_region.h"

namespace morvane {

/// The family of a code as stored (by ClassifyCode's forms), or the one it likely belongs to.
enum class CodeFamily {
  kNone,           ///< no valid code
  kVbaRaw,         ///< "XXXXXXXX:YY", ":YYYY" or ":YYYYYYYY"
  kGameShark,      ///< "XXXXXXXXYYYYYYYY"
  kActionReplay3,  ///< "XXXXXXXX YYYYYYYY"
  kCodeBreaker,    ///< "XXXXXXXX YYYY"
};

/// What may be wrong with a code, from a fixed vocabulary (the words are never translated).
enum class CodeWarning {
  kProbablyGs,     ///< the stored family reads as nonsense; as GameShark the code fits
  kProbablyAr3,    ///< ... as Action Replay v3 the code fits
  kProbablyCb,     ///< ... as CodeBreaker the code fits
  kProbablyPlain,  ///< ... as a plain (VBA raw) code it fits
  kCbNoSeed,       ///< a CodeBreaker line with no seed before it that the device cannot run
  kNotWritable,    ///< a write outside writable memory
  kUnknownType,    ///< a code type the device does not define or no emulator reads
  kMasterCode,     ///< part of a device's master code (hook or game identification)
};

/// What may be wrong with a whole list.
enum class ListWarning {
  /// GameShark and Action Replay v3 rows that are on, together: RetroArch's mGBA core reads
  /// every 16-digit line of a list as the first one's family.
  kMixedFamilies,
};

/// What the code doctor says of one code.
struct CodeVerdict {
  CodeFamily family = CodeFamily::kNone;  ///< as stored
  /// The plain words, upper case: "XXXXXXXX YYYYYYYY" (GameShark, AR v3, decrypted),
  /// "XXXXXXXX YYYY" (CodeBreaker, decrypted under a seed), the code itself for VBA raw;
  /// empty for no code.
  std::string plain;
  CodeKind kind = CodeKind::kUnknown;
  CodeOperation operation = CodeOperation::kSet;
  std::optional<std::uint32_t> address;
  int width = 0;  ///< 8, 16, 32; 0 for none
  std::optional<std::uint32_t> value;
  std::uint32_t count = 1;  ///< how many times a write repeats (AR v3)
  MemoryRegion region = MemoryRegion::kNone;
  CodeFamily likely = CodeFamily::kNone;
  /// Most telling first: probably-..., cb-no-seed, unknown-type, not-writable, master-code.
  std::vector<CodeWarning> warnings;

  /// True when the verdict carries `warning`.
  bool Has(CodeWarning warning) const;
};

/// The stored family of a grid code, by ClassifyCode.
CodeFamily FamilyOfCode(std::string_view code);

/// vba, gs, ar3, cb or none.
std::string_view FamilyWord(CodeFamily family);
/// write8, write16, write32, fill, slide, if, patch, hook, master, seed, keys, data, end or
/// unknown.
std::string_view KindWord(CodeKind kind);
/// probably-gs, probably-ar3, probably-cb, probably-plain, cb-no-seed, not-writable,
/// unknown-type or master-code.
std::string_view WarningWord(CodeWarning warning);
/// mixed-families.
std::string_view ListWarningWord(ListWarning warning);

/// The address as 8 upper-case hexadecimal digits; empty when the verdict has none.
std::string AddressText(const CodeVerdict& verdict);
/// The value as upper-case hexadecimal of as many digits as the width; empty when none.
std::string ValueText(const CodeVerdict& verdict);

}  // namespace morvane
