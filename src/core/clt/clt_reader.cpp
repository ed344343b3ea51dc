#include "clt/clt_reader.h"

#include <string>

#include "base/file_io.h"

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
  if (bytes.size() == kCltFileSize18b) {
    result.layout = CltLayout::k18b;
    result.image = ImageFrom18b(bytes);
  } else if (bytes.size() >= kCltFileSize) {
    result.image = ImageFromCurrent(bytes.substr(0, kCltFileSize));
  } else {
    result.error = CltError::kFileTooShort;
  }
  return result;
}

CltReadResult ReadCheatFile(const std::filesystem::path& path) {
  // One byte past the 1.8b size is enough to tell an 8412-byte file from a longer one.
  FileBytes file = ReadFileHead(path, kCltFileSize18b + 1);
  if (file.error) {
    CltReadResult result;
    result.error = file.error;
    return result;
  }
  return DecodeCheatFile(file.bytes);
}

}  // namespace morvane
