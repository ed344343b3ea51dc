/*
 * Adds "classify": each CODE argument is converted from UTF-8 to code page 932, then
 * ClassifyCode's label is printed in square brackets, one per line, and the exit status is always
 * 0.
 */
#include <CLI/CLI.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "base/text_encoding.h"
#include "cli/cli.h"
#include "model/classify.h"

namespace morvane::cli {

void AddClassifyCommand(CLI::App& app, CliContext& context) {
  auto* sub = app.add_subcommand("classify", "Print the code type label of each CODE");
  auto codes = std::make_shared<std::vector<std::string>>();
  sub->add_option("CODE", *codes, "Code texts, e.g. 02000000:ff")->required();
  sub->callback([codes, &context] {
    for (const std::string& code : *codes) {
      context.out << '[' << ClassifyCode(Utf8ToCp932(code)) << "]\n";
    }
    context.exit_code = 0;
  });
}

}  // namespace morvane::cli
