#include "base/changed_file_error.h"

#include <string>

namespace morvane {

namespace {

class ChangedFileErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "morvane.changed_file"; }
  std::string message(int) const override { return std::string(kChangedFileMessage); }
  // The system's own number, so that the error still reads as the errno it came from.
  std::error_condition default_error_condition(int value) const noexcept override {
    return std::error_condition(value, std::generic_category());
  }
};

}  // namespace

const std::error_category& ChangedFileCategory() {
  static const ChangedFileErrorCategory category;
  return category;
}

std::error_code ChangedFileError(int err) { return std::error_code(err, ChangedFileCategory()); }

}  // namespace morvane
