/*
 * Turns the rows of a cheat list into the records of a .clt image. BuildImage runs the list checks
 * in order and, only when all pass, writes the header and one record per row through BuildRecord.
 * BuildRecord classifies the code text and cuts its address and value from the upper-cased text.
 * For GameShark and Action Replay v3 codes it converts the text with GsToVba or Ar3ToVba, and a
 * per-family function then picks the type number and rewrites address or value digits. An even
 * 16-bit ROM write is first re-expressed as a GameShark patch code, so it follows the GameShark
 * path; InvalidRowsMessage gives the refusal text for invalid rows.
 */
#include "clt/record_builder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/ascii.h"
#include "base/hex.h"
#include "codes/code_ciphers.h"
#include "model/classify.h"
#include "model/comment_cut.h"
#include "model/list_messages.h"

namespace morvane {

namespace {

// The code type of records that have none.
constexpr std::int32_t kNoType = -1;

// The texts reaching here are hex digits only (the classifier or a cipher made them).
int HexDigit(char c) { return HexDigitValue(c); }

// 0, 1 or 2 for a VBA code of 8, 16 or 32 value bits (11, 13 or 17 characters).
std::int32_t SizeIndex(std::size_t length) { return length == 11 ? 0 : length == 13 ? 1 : 2; }

// Even 16-bit writes into the cartridge areas 08, 09, 0A and 0C are ROM patches, which only
// the GameShark code type 6 can express.
bool IsRomPatch(const std::string& address, const std::string& value) {
  // Example: address 08001234 with value ABCD is a patch; address 08001235, or the 2-digit value
  // AB, is not. The address is the 8 digits cut from the code, so index 7 is its last digit.
  if (value.size() != 4 || address[0] != '0') return false;
  const char second = address[1];
  if (second != '8' && second != '9' && second != 'A' && second != 'C') return false;
  return HexDigit(address[7]) % 2 == 0;
}

// Rewrites of the Action Replay v3 rule, on an 8-digit text x1..x8.
std::string RewriteA(const std::string& x) { return "0" + x.substr(2, 1) + "0" + x.substr(3); }
// RewriteA keeps x3 as the second digit and x4..x8, zeroing the rest: 02312345 gives 03012345.
// RewriteB does the same but keeps only x4 mod 4: 80072345 gives 00032345.
std::string RewriteB(const std::string& x) {
  return "0" + x.substr(2, 1) + "0" + std::to_string(HexDigit(x[3]) % 4) + x.substr(4);
}
// RewriteC zeroes x1 and x2 (18123456 gives 00123456); RewriteD zeroes only x1.
std::string RewriteC(const std::string& x) { return "00" + x.substr(2); }
std::string RewriteD(const std::string& x) { return "0" + x.substr(1); }

// The address, value and code type of one record while still text; each family function below
// fills it, and BuildRecord parses address and value as hex afterwards.
struct Fields {
  std::string address;  // 8 hex digits
  std::string value;
  std::int32_t type = kNoType;
};

Fields GameSharkFields(std::string_view code) {
  const std::string d = GsToVba(code);
  // The converted text holds the address at 0..7 and the value at 9..16; the first address digit
  // then chooses the type.
  Fields f{d.substr(0, 8), d.substr(9, 8), kNoType};
  std::string& a = f.address;
  switch (a[0]) {
    case '0':
    case '1':
    case '2':
      // Types 0, 1 and 2 are named by the first digit, which is then cleared.
      f.type = a[0] - '0';
      a[0] = '0';
      break;
    case '6': {
      // The patch address counts 16-bit units.
      const std::uint32_t doubled = HexValue(std::string_view(a).substr(1)) * 2u;
      // Example: 6400091A doubles 400091A to 8001234, seven digits, so type 3 with address
      // 08001234; a doubled offset needing eight digits gets no type.
      const std::string written = HexUpper(doubled, 1);
      f.type = written.size() == 8 ? kNoType : 3;
      a = HexUpper(doubled, 8);
      break;
    }
    case '8':
      // The 80F00000 line with a value starting 0000 becomes type 31 at address 0, keeping the
      // value's first six digits. Its new address has 0 at index 2, so the check below leaves it
      // alone.
      if (a == "80F00000" && f.value.compare(0, 4, "0000") == 0) {
        a = "00000000";
        f.value = f.value.substr(0, 6) + "00";
        f.type = 31;
      }
      // Example: 80123456 has 1 at index 2, so type 4 and address 00023456; a 2 there gives type
      // 5.
      if (a[2] == '1' || a[2] == '2') {
        f.type = a[2] == '1' ? 4 : 5;
        a = "0" + a.substr(1, 1) + "0" + a.substr(3);
      }
      break;
    case 'D':
      // DEADFACE gets no type, any other D line type 8; both lose the first digit.
      f.type = a == "DEADFACE" ? kNoType : 8;
      a[0] = '0';
      break;
    default:
      break;
  }
  return f;
}

// The checks run in this order and the first match decides: prefix 00 with a non-zero third digit,
// the address prefix table, then for an all-zero address only the value prefix table and two
// special values, then prefix 08. An all-zero address never matches the first check, as its third
// digit is 0.
Fields ActionReplay3Fields(std::string_view code) {
  const std::string d = Ar3ToVba(code);
  Fields f{d.substr(0, 8), d.substr(9, 8), kNoType};
  std::string& a = f.address;
  std::string& v = f.value;
  const std::string p = a.substr(0, 2);
  const std::string q = v.substr(0, 2);
  struct AddressLine {
    const char* p;
    std::int32_t type;
    bool rewrite_b;
  };
  static constexpr AddressLine kByAddress[] = {
      {"02", 24, false}, {"04", 2, false}, {"40", 37, false}, {"42", 38, false}, {"44", 39, false},
      {"80", 40, true},  {"82", 41, true}, {"84", 42, true},  {"C6", 75, false}, {"C7", 76, false},
  };
  struct ValueLine {
    const char* q;
    std::int32_t type;
    char rewrite;
  };
  static constexpr ValueLine kByValue[] = {
      {"10", 12, 'A'},  {"12", 13, 'A'},  {"14", 14, 'A'}, {"18", 15, 'C'}, {"1A", 100, 'C'},
      {"1C", 101, 'C'}, {"1E", 102, 'C'}, {"80", 16, 'B'}, {"82", 17, 'B'}, {"84", 18, 'B'},
  };

  if (p == "00" && a[2] != '0') {
    f.type = 23;
    a = RewriteA(a);
    return f;
  }
  for (const AddressLine& line : kByAddress) {
    if (p == line.p) {
      f.type = line.type;
      a = line.rewrite_b ? RewriteB(a) : RewriteA(a);
      return f;
    }
  }
  if (a == "00000000") {
    for (const ValueLine& line : kByValue) {
      if (q == line.q) {
        f.type = line.type;
        // The rewrite letter picks the function; any letter other than A and B means RewriteC.
        v = line.rewrite == 'A' ? RewriteA(v) : line.rewrite == 'B' ? RewriteB(v) : RewriteC(v);
        return f;
      }
    }
    if (v == "40000000") {
      f.type = 77;
      v = RewriteA(v);
      return f;
    }
    if (v.compare(0, 4, "0800") == 0) {
      f.type = 31;
      v = RewriteA(v);
      return f;
    }
  }
  if (p == "08") {
    f.type = 19;
    a = RewriteB(a);
    return f;
  }
  // Lines matching no rule keep type -1; with the game identification value 001DC0DE only the
  // first address digit is cleared.
  if (v == "001DC0DE") a = RewriteD(a);
  return f;
}

// CodeBreaker text needs no conversion: the value is the four digits after the space, and a known
// first digit gives the type and is cleared; a first digit of 0 gets no type.
Fields CodeBreakerFields(const std::string& upper_code) {
  Fields f{upper_code.substr(0, 8), upper_code.substr(9, 4), kNoType};
  switch (f.address[0]) {
    case '0':
      f.type = kNoType;
      break;
    case '3':
      f.type = 0;
      break;
    case '4':
      f.type = 9;
      break;
    case '6':
      f.type = 11;
      break;
    case '7':
      f.type = 8;
      break;
    case '8':
      f.type = 1;
      break;
    case 'A':
      f.type = 10;
      break;
    case 'D':
      f.type = 7;
      break;
    default:
      return f;  // no known type: the address stays as it is
  }
  f.address[0] = '0';
  return f;
}

}  // namespace

UiText InvalidRowsMessage(const std::vector<int>& rows) {
  // Each row's line is a text of its own, its number in place. A text takes nine arguments,
  // so the lines are chained from the last: each link is a line break, a line and the rest.
  UiText lines = UiText::Verbatim("");
  // Example with rows 3 and 7: row 7 makes a line break and "7行目", then row 3 puts a line break
  // and "3行目" in front. The heading's own line break then leaves an empty line before the list.
  for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
    UiText line(MORVANE_TEXT("morvane", "%1行目"), {UiText::Verbatim(std::to_string(*r))});
    lines = UiText("\n%1%2", {std::move(line), std::move(lines)});
  }
  return UiText("%1\n%2", {UiText(kInvalidCodesMessage), std::move(lines)});
}

std::optional<CltRecord> BuildRecord(const CheatRow& row) {
  const std::string_view code = row.code;
  std::string_view label = ClassifyCode(code);
  if (label == kLabelInvalid) return std::nullopt;

  const std::string upper = ToUpperAscii(code);
  Fields f{upper.substr(0, 8), {}, kNoType};
  // The value starts after the separator: 11 and 13 characters hold 2 and 4 digits, 16 characters
  // have no separator and take digits 8..15, and any other length takes eight digits from 9.
  // Example: 02000000:1234 gives value 1234.
  switch (code.size()) {
    case 11:
      f.value = upper.substr(9, 2);
      break;
    case 13:
      f.value = upper.substr(9, 4);
      break;
    case 16:
      f.value = upper.substr(8, 8);
      break;
    default:
      f.value = upper.substr(9, 8);
      break;
  }

  CltRecord record;
  std::string cipher_code = upper;
  if ((label == kLabelCode || label == kLabelCheat) && IsRomPatch(f.address, f.value)) {
    // The address is halved into seven digits to form a GameShark type-6 line, which
    // GameSharkFields doubles back: 08001234 gives 6400091A:0000ABCD. Converting it with VbaToGs
    // and relabelling sends the row down the GameShark branch.
    const std::string half = HexUpper(HexValue(f.address) >> 1, 7);
    cipher_code = VbaToGs("6" + half + ":0000" + f.value);
    label = kLabelGs;
  }

  if (label == kLabelCode) {
    // For capital VBA codes the kind and type are both the size index; lower-case cheats have kind
    // -1 and the size index as type.
    record.kind = SizeIndex(code.size());
    f.type = record.kind;
  } else if (label == kLabelCheat) {
    record.kind = kCltKindCheat;
    f.type = SizeIndex(code.size());
  } else if (label == kLabelGs) {
    record.kind = kCltKindGameShark;
    f = GameSharkFields(cipher_code);
  } else if (label == kLabelAr3) {
    record.kind = kCltKindActionReplay3;
    f = ActionReplay3Fields(cipher_code);
  } else {
    // Every label not named above is taken as CodeBreaker, read from the upper-cased text rather
    // than the cipher text.
    record.kind = kCltKindCodeBreaker;
    f = CodeBreakerFields(upper);
  }

  record.type = f.type;
  record.enabled = row.mark == kMarkEnabled ? 1 : 0;
  record.address = HexValue(f.address);
  record.value = HexValue(f.value);
  // The code is stored as the row shows it, not upper-cased; SetRecord cuts it to 20 bytes.
  record.code = row.code;
  record.comment = CutComment(row.comment);
  return record;
}

ImageBuild BuildImage(const CheatList& list, BuildMode mode) {
  ImageBuild build;
  // For the emulator an empty list still yields an image with count 0, before the no-code refusal
  // can apply.
  if (mode == BuildMode::kEmulator && list.last_used_row() == 0) {
    build.image.SetHeader(1, 0, 0);
    return build;
  }
  if (list.code_count() <= 0) {
    build.refusal = std::string(kNoCodeMessage);
    return build;
  }
  // A last used row beyond the code count means blank rows lie between entries; the caller decides
  // whether to close them up.
  if (list.last_used_row() > list.code_count()) {
    build.blank_rows = true;
    return build;
  }
  const int count = list.code_count();
  // Every row is checked before refusing, so the message lists all invalid rows in ascending
  // order.
  for (int r = 1; r <= count; ++r) {
    if (ClassifyCode(list.Row(r).code) == kLabelInvalid) build.invalid_rows.push_back(r);
  }
  if (!build.invalid_rows.empty()) {
    build.refusal = InvalidRowsMessage(build.invalid_rows);
    return build;
  }
  build.image.SetHeader(1, 0, count);
  // BuildRecord gives a record for every row here, since any row it would reject was refused
  // above; records after count stay zero.
  for (int r = 1; r <= count; ++r) build.image.SetRecord(r, *BuildRecord(list.Row(r)));
  return build;
}

}  // namespace morvane
