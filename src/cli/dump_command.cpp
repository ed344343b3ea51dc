#include <CLI/CLI.hpp>
#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "app/cheat_file_open.h"
#include "base/file_io.h"
#include "base/hex.h"
#include "base/text_encoding.h"
#include "cli/cli.h"
#include "cli/cli_prompter.h"
#include "cli/rows_json.h"
#include "clt/clt_loader.h"

namespace morvane::cli {

namespace {

std::string Hex8(std::uint32_t word) { return HexUpper(word, 8); }

nlohmann::ordered_json RecordJson(const CltRecord& r) {
  return {{"kind", r.kind},
          {"type", r.type},
          {"status", r.status},
          {"enabled", r.enabled},
          {"address", Hex8(r.address)},
          {"value", Hex8(r.value)},
          {"old", Hex8(r.old_value)},
          {"code", Cp932ToUtf8(r.code)},
          {"comment", Cp932ToUtf8(r.comment)}};
}

nlohmann::ordered_json DumpJson(const CltReadResult& file, bool all) {
  const RecordImage& image = file.image;
  nlohmann::ordered_json out;
  out["layout"] = file.layout == CltLayout::k18b ? "1.8b" : "current";
  out["version"] = image.version();
  out["second"] = image.second_word();
  out["count"] = image.count();
  out["loadable"] = IsLoadableHeader(image);
  const int shown = all ? kCltRecords : std::clamp(image.count(), 0, kCltRecords);
  out["records"] = nlohmann::ordered_json::array();
  for (int n = 1; n <= shown; ++n) out["records"].push_back(RecordJson(image.Record(n)));
  out["rows"] = RowsJson(RowsFromImage(image));
  return out;
}

}  // namespace

void AddDumpCommand(CLI::App& app, CliContext& context) {
  auto* sub = app.add_subcommand("dump", "Print a .clt file's header and records as JSON");
  struct Options {
    std::string file;
    bool all = false;
  };
  auto options = std::make_shared<Options>();
  sub->add_option("FILE", options->file, "Cheat list file (either layout)")->required();
  sub->add_flag("--all", options->all, "Print all 100 records, not only the counted ones");
  sub->callback([options, &context] {
    const CltReadResult file = ReadCheatFile(options->file);
    if (file.error) {
      CliPrompter(context.err, context.translate).ErrorBox(ErrorText(file.error, options->file));
      context.exit_code = 1;
      return;
    }
    context.out << DumpJson(file, options->all)
                       .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                << '\n';
    context.exit_code = 0;
  });
}

}  // namespace morvane::cli
