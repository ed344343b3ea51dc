/*
 * Adds `radix`, which takes one value through exactly one of --bin, --dec or --hex, converts it
 * with RadixFieldsFrom in that option's base and prints the binary, decimal and hexadecimal forms.
 * kFields drives both the option setup and the error text. values and options are indexed the same
 * way as kFields, and the shared values array outlives parsing for the callback.
 */
#include <CLI/CLI.hpp>
#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "cli/cli.h"
#include "tools/radix_conversion.h"

namespace morvane::cli {

void AddRadixCommand(CLI::App& app, CliContext& context) {
  auto* sub = app.add_subcommand(
      "radix", "Show a number in binary, decimal and hexadecimal as the radix window does");
  struct Field {
    const char* name;
    const char* help;
    Radix radix;
    const char* base_name;
  };
  static constexpr std::array<Field, 3> kFields = {{
      {"--bin", "VALUE as pasted into the binary field", Radix::kBinary, "2"},
      {"--dec", "VALUE as pasted into the decimal field", Radix::kDecimal, "10"},
      {"--hex", "VALUE as pasted into the hexadecimal field", Radix::kHexadecimal, "16"},
  }};
  auto values = std::make_shared<std::array<std::string, 3>>();
  std::array<CLI::Option*, 3> options{};
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    // The value is the word after the option, even when it begins with "-".
    options[i] =
        sub->add_option(kFields[i].name, (*values)[i], kFields[i].help)->option_text("VALUE");
  }
  for (std::size_t i = 0; i < options.size(); ++i) {
    // Pairs (0,1), (0,2) and (1,2) exclude each other, so any two of the options together are a
    // usage error.
    for (std::size_t j = i + 1; j < options.size(); ++j) options[i]->excludes(options[j]);
  }
  sub->callback([values, options, &context] {
    // kFields.size() stands for "none given"; because of the exclusions, at most one option has a
    // count above zero.
    std::size_t source = kFields.size();
    for (std::size_t i = 0; i < options.size(); ++i) {
      if (options[i]->count() > 0) source = i;
    }
    if (source == kFields.size()) {
      // The case where none is given is raised as a CLI11 validation error rather than setting
      // exit_code.
      throw CLI::ValidationError("--bin, --dec or --hex", "one of them is required");
    }
    const std::string& value = (*values)[source];
    // Characters are filtered as the field filters what is pasted into it.
    const std::optional<RadixFields> fields = RadixFieldsFrom(value, kFields[source].radix);
    if (!fields) {
      // For example, --bin xyz has no base-2 digit left after filtering and ends here with status
      // 1.
      context.err << "radix: no digit of base " << kFields[source].base_name << " in \"" << value
                  << "\"\n";
      context.exit_code = 1;
      return;
    }
    context.out << "bin " << fields->binary << "\ndec " << fields->decimal << "\nhex "
                << fields->hexadecimal << '\n';
    context.exit_code = 0;
  });
}

}  // namespace morvane::cli
