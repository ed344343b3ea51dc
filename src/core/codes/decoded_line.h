#pragma once

#include <cstdint>
#include <optional>

namespace morvane {

/// What one line of a code does, in the words every device's reading shares. The words are
/// part of the program's interface (the command line prints them): never translated.
enum class CodeKind {
  kWrite8,   ///< changes 8 bits of memory
  kWrite16,  ///< changes 16 bits of memory
  kWrite32,  ///< changes 32 bits of memory
  kFill,     ///< writes one value to many places (its data follows)
  kSlide,    ///< writes a stepping value to stepping addresses (its data follows)
  kIf,       ///< a condition on the next line or lines
  kPatch,    ///< changes the game's program (ROM)
  kHook,     ///< where the device enters the game: part of its master code
  kMaster,   ///< the game's identification line of a master code
  kSeed,     ///< sets the CodeBreaker encryption of the lines after it
  kKeys,     ///< changes the GameShark / Action Replay keys of the lines after it
  kData,     ///< the second (or later) line of a code of several lines
  kEnd,      ///< ends a block of lines or the list
  kUnknown,  ///< a type the device does not define, or one this program does not read
};

/// How a write or fill changes memory; conditions and the other kinds keep kSet.
enum class CodeOperation {
  kSet,      ///< stores the value
  kAdd,      ///< adds the value
  kOr,       ///< sets the value's bits
  kAnd,      ///< keeps only the value's bits
  kPointer,  ///< stores the value where a pointer at the address points
};

/// One line of a device's code read from its plain (decrypted) words.
struct DecodedLine {
  CodeKind kind = CodeKind::kUnknown;
  CodeOperation operation = CodeOperation::kSet;
  std::optional<std::uint32_t> address;  ///< the target, when the line names one
  int width = 0;                         ///< 8, 16 or 32 bits; 0 when the line has none
  std::optional<std::uint32_t> value;    ///< the value, cut to `width` bits
  std::uint32_t count = 1;               ///< how many times a write is repeated (AR v3)
  int data_lines = 0;  ///< how many of the following lines of its family are its data
  /// False when bits the type leaves unused are set: a sign that the words were read with
  /// the wrong family or key.
  bool tidy = true;
};

}  // namespace morvane
