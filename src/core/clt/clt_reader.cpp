/*
 * Decodes a cheat file's bytes into a record image, picking the layout from the size. A file that
 * is too short gives a std::error_code in a category of its own named "clt".
 */
#include "clt/clt_reader.h"

#include <string>

namespace morvane {

namespace {

class CltCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "clt"; }
  std::string message(int value) const override {
    switch (static_cast<CltError>(value)) {
      case CltError::kFileTooShort:
        return "file too short";
    }
    // A value outside the enum falls through to this text.
    return "unknown clt error";
  }
};

}  // namespace

const std::error_category& CltErrorCategory() {
  static const CltCategory category;
  return category;
}

std::error_code make_error_code(CltError error) {
  return {static_cast<int>(error), CltErrorCategory()};
}

CltReadResult DecodeCheatFile(std::string_view bytes) {
  CltReadResult result;
  // An 18b size wins. Otherwise, at least kCltFileSize bytes are read as the current layout, and
  // bytes past it are ignored.
  if (CltLayoutOfSize(bytes.size()) == CltLayout::k18b) {
    result.layout = CltLayout::k18b;
    result.image = ImageFrom18b(bytes);
  } else if (bytes.size() >= kCltFileSize) {
    result.image = ImageFromCurrent(bytes.substr(0, kCltFileSize));
  } else {
    result.error = CltError::kFileTooShort;
  }
  return result;
}

}  // namespace morvane
