#include <CLI/CLI.hpp>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "cli/line_filter.h"
#include "codes/code_ciphers.h"

namespace morvane::cli {

namespace {

void AddCipherCommand(CLI::App& app, CliContext& context, const char* name, const char* description,
                      LineConverter cipher) {
  auto* sub = app.add_subcommand(name, description);
  auto codes = std::make_shared<std::vector<std::string>>();
  sub->add_option("CODE", *codes,
                  "Codes to convert; without any, each line of standard input is one code");
  sub->callback([codes, cipher, &context] {
    if (codes->empty()) {
      ConvertLines(context.in, context.out, cipher);
      context.exit_code = 0;
      return;
    }
    for (const std::string& code : *codes) context.out << cipher(code) << '\n';
    context.exit_code = 0;
  });
}

}  // namespace

void AddCipherCommands(CLI::App& app, CliContext& context) {
  AddCipherCommand(app, context, "vba-to-gs",
                   "Encrypt VBA codes (XXXXXXXX:YYYYYYYY) as GameShark codes", &VbaToGs);
  AddCipherCommand(app, context, "gs-to-vba", "Decrypt GameShark codes to the VBA form", &GsToVba);
  AddCipherCommand(app, context, "vba-to-ar3",
                   "Encrypt VBA codes as Action Replay v3 codes (XXXXXXXX YYYYYYYY)", &VbaToAr3);
  AddCipherCommand(app, context, "ar3-to-vba", "Decrypt Action Replay v3 codes to the VBA form",
                   &Ar3ToVba);
}

}  // namespace morvane::cli
