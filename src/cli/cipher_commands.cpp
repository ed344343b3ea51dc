#include <CLI/CLI.hpp>
#include <algorithm>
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

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// A text written only in the characters of the code forms (hex digits, blanks, colons) and
// holding a digit. Such a text gets the cipher's own answer even when its groups do not
// make a code (an empty line); anything else given as an argument is a mistake to report.
bool LooksLikeCode(std::string_view text) {
  const bool code_characters = std::all_of(
      text.begin(), text.end(), [](char c) { return IsHexDigit(c) || c == ' ' || c == ':'; });
  return code_characters && std::any_of(text.begin(), text.end(), IsHexDigit);
}

void AddCipherCommand(CLI::App& app, CliContext& context, const char* name, const char* description,
                      LineConverter cipher) {
  auto* sub = app.add_subcommand(name, description);
  auto codes = std::make_shared<std::vector<std::string>>();
  sub->add_option("CODE", *codes,
                  "Codes to convert (an argument that is no code is refused); without any, "
                  "each line of standard input is one code and gives one line, empty when it "
                  "is no code");
  sub->callback([codes, cipher, name, &context] {
    if (codes->empty()) {
      ConvertLines(context.in, context.out, cipher);
      context.exit_code = 0;
      return;
    }
    // All arguments are checked before any is converted, so a refusal prints no results.
    for (const std::string& code : *codes) {
      if (!LooksLikeCode(code)) {
        context.err << name << ": not a code: \"" << code << "\"\n";
        context.exit_code = 1;
        return;
      }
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
