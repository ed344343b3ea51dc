/*
 * Test helpers that read or write a whole file's bytes in binary mode, reporting a failed write as
 * a non-fatal test failure, and list the entry names directly inside one folder.
 */
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace morvane::testing {

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  // Closing flushes first, so the check below also catches errors raised while writing buffered
  // bytes.
  out.close();
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

std::set<std::string> NamesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

}  // namespace morvane::testing
