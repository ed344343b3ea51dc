#include <iostream>

#include "cli/cli.h"

int main(int argc, char** argv) {
  // Nothing here writes through C stdio, so the streams may keep buffers of their own: the
  // line loop of the cipher subcommands then reads and writes in blocks and flushes itself
  // whenever it may wait for input, instead of one system call per line.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  morvane::cli::CliContext context{std::cin, std::cout, std::cerr};
  return morvane::cli::RunCli(argc, argv, context);
}
