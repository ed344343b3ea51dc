/*
 * Adds `steps`, whose options write straight into a shared StepFields during parsing. The callback
 * sets the mode from whichever of --count or --arrive was given and converts the texts of a copy
 * to code page 932. It then runs OutputSteppedCodes and prints the lines it gives. The generator's
 * questions and messages go through a CliPrompter on context.err.
 */
#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>
#include <string>

#include "base/text_encoding.h"
#include "cli/cli.h"
#include "cli/cli_prompter.h"
#include "tools/stepped_codes.h"

namespace morvane::cli {

void AddStepsCommand(CLI::App& app, CliContext& context) {
  auto* sub = app.add_subcommand(
      "steps", "Generate a \"+h\" series of VBA codes (address:value) as the generator does");
  auto fields = std::make_shared<StepFields>();
  // Each option takes the word after it as typed into its field, even "" or one that begins
  // with "-"; an option left out is an empty field.
  sub->add_option("--base", fields->base_address, "Base address (hexadecimal)");
  sub->add_option("--step", fields->address_step,
                  "Address step, hexadecimal, may be signed (-10, +8); empty: 0");
  sub->add_option("--data", fields->base_data,
                  "Base data; its length sets the value width (up to 2, 4 or 8 digits); empty: 0");
  sub->add_option("--data-step", fields->data_step, "Data step, may be signed; empty: 0");
  CLI::Option* count =
      sub->add_option("--count", fields->count, "Number of additions (hexadecimal, at most FF)");
  CLI::Option* arrive = sub->add_option("--arrive", fields->arrival,
                                        "Arrival address: as many address steps as reach it");
  // Giving both is a usage error at parse time; the callback then requires one of them.
  count->excludes(arrive);
  sub->callback([fields, count, arrive, &context] {
    if (count->count() == 0 && arrive->count() == 0) {
      throw CLI::ValidationError("--count or --arrive", "one of them is required");
    }
    // The mode is set on the shared fields before they are copied, so the copy carries it.
    fields->mode = count->count() > 0 ? StepCountMode::kCount : StepCountMode::kArrival;
    // The conversion works on a copy, so the shared fields keep the UTF-8 text exactly as parsed.
    StepFields typed = *fields;
    for (std::string* text : {&typed.base_address, &typed.address_step, &typed.base_data,
                              &typed.data_step, &typed.count, &typed.arrival}) {
      *text = Utf8ToCp932(*text);
    }
    CliPrompter prompter(context.err, context.translate);
    const std::vector<std::string> lines = OutputSteppedCodes(typed, prompter);
    // An empty list of lines counts as failure: status 1 and nothing printed.
    if (lines.empty()) {
      context.exit_code = 1;
      return;
    }
    // Lines are written exactly as the generator returns them, with no conversion back to UTF-8.
    for (const std::string& line : lines) context.out << line << '\n';
    context.exit_code = 0;
  });
}

}  // namespace morvane::cli
