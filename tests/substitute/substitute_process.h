#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace morvane::testing {

/// The path of the substitute emulator program of this build.
std::string SubstituteProgram();

/// The substitute emulator running as a child: started with `arguments`, ready once it has
/// printed "ready"; ended (input closed, then killed if need be) at destruction.
class SubstituteProcess {
 public:
  explicit SubstituteProcess(const std::vector<std::string>& arguments);
  ~SubstituteProcess();
  SubstituteProcess(const SubstituteProcess&) = delete;
  SubstituteProcess& operator=(const SubstituteProcess&) = delete;

  /// True when the program started and set up its memory.
  bool ready() const { return ready_; }
  int pid() const { return pid_; }
  /// `size` bytes of its memory at `address`, as the program itself sees them.
  std::string Dump(std::uint64_t address, std::size_t size);

 private:
  std::string ReadLine();

  int pid_ = -1;
  int to_child_ = -1;
  int from_child_ = -1;
  std::string pending_;
  bool ready_ = false;
};

}  // namespace morvane::testing
