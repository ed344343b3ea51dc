#include <iostream>

#include "cli/cli.h"

int main(int argc, char** argv) {
  morvane::cli::CliContext context{std::cin, std::cout, std::cerr};
  return morvane::cli::RunCli(argc, argv, context);
}
