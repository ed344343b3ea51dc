/*
 * Runs the substitute emulator as a child process, with pipes on its standard input and output.
 * The constructor spawns it and waits for its first line. Dump writes one command and reads one
 * reply line through ReadLine, whose buffer keeps any bytes past a newline for the next call. The
 * destructor closes the child's input so it ends, then reaps it.
 */
#include "substitute/substitute_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

extern char** environ;

namespace morvane::testing {

std::string SubstituteProgram() { return MORVANE_SUBSTITUTE_VBA; }

SubstituteProcess::SubstituteProcess(const std::vector<std::string>& arguments) {
  // A child that died early must not take the test down with it on the next write.
  ::signal(SIGPIPE, SIG_IGN);
  int in[2];
  int out[2];
  // Both pipes are close-on-exec. The copies that dup2 places on the child's standard input and
  // output lose that flag, so those are the only ends the child keeps.
  if (::pipe2(in, O_CLOEXEC) != 0) return;
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  const std::string program = SubstituteProgram();
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  to_child_ = in[1];
  from_child_ = out[0];
  // When the spawn fails, pid_ stays -1 and ready_ stays false, and the destructor still closes
  // both stored pipe ends.
  if (spawned != 0) return;
  pid_ = pid;
  ready_ = ReadLine() == "ready";
}

SubstituteProcess::~SubstituteProcess() {
  if (to_child_ >= 0) ::close(to_child_);
  if (pid_ > 0) {
    // The program ends at the end of its input; give it a moment, then make sure.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        break;
      }
      ::usleep(10000);
    }
  }
  if (from_child_ >= 0) ::close(from_child_);
}

std::string SubstituteProcess::ReadLine() {
  // One deadline covers the whole call, not each read. A timeout, an error or the end of output
  // gives an empty string.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    if (const std::size_t end = pending_.find('\n'); end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return {};
    pollfd fd{from_child_, POLLIN, 0};
    const int polled = ::poll(&fd, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) return {};
    char buffer[65536];
    const ssize_t n = ::read(from_child_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return {};
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
}

std::string SubstituteProcess::Dump(std::uint64_t address, std::size_t size) {
  char command[64];
  std::snprintf(command, sizeof command, "dump %llx %zx\n",
                static_cast<unsigned long long>(address), size);
  const std::string text = command;
  if (::write(to_child_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return {};
  const std::string hex = ReadLine();
  std::string bytes;
  // Reads two hex digits per byte. An empty reply gives no bytes, and an odd last digit is
  // dropped.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

}  // namespace morvane::testing
