#include <CLI/CLI.hpp>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "codes/code_ciphers.h"

namespace morvane::cli {

namespace {

using CipherFunction = std::string (*)(std::string_view);

void AddCipherCommand(CLI::App& app, CliContext& context, const char* name, const char* description,
                      CipherFunction cipher) {
  auto* sub = app.add_subcommand(name, description);
  auto codes = std::make_shared<std::vector<std::string>>();
  sub->add_option("CODE", *codes,
                  "Codes to convert; without any, each line of standard input is one code");
  sub->callback([codes, cipher, &context] {
    if (!codes->empty()) {
      for (const std::string& code : *codes) context.out << cipher(code) << '\n';
    } else {
      std::string line;
      while (std::getline(context.in, line)) {
        // Lines of a file saved on Windows end in CR LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        context.out << cipher(line) << '\n';
      }
    }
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
