/*
 * Implements `dump`, which prints a cheat list file's header, raw records and the rows it opens
 * as, as indented JSON. A VBA-M list is tried first by probing the head of the file. When the
 * probe does not report VBA-M, the classic reader takes over, and a read error there shows as an
 * error box with exit status 1. Both paths print the same header keys and a "rows" array, so a
 * reader can treat either layout alike.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "app/cheat_file_open.h"
#include "base/file_io.h"
#include "base/hex.h"
#include "base/text_encoding.h"
#include "cli/cli.h"
#include "cli/cli_prompter.h"
#include "cli/rows_json.h"
#include "clt/clt_loader.h"
#include "interop/vbam_clt.h"

namespace morvane::cli {

namespace {

std::string Hex8(std::uint32_t word) { return HexUpper(word, 8); }

// Code and comment are stored as CP932 bytes and are converted to UTF-8 so the JSON holds readable
// text.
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
  // Without --all, the header's count decides how many records show, clamped into 0..kCltRecords
  // so a broken count cannot reach past the records. For example, a count of 250 shows kCltRecords
  // records and -3 shows none.
  const int shown = all ? kCltRecords : std::clamp(image.count(), 0, kCltRecords);
  out["records"] = nlohmann::ordered_json::array();
  // Records are numbered from 1, so the loop runs 1..shown inclusive.
  for (int n = 1; n <= shown; ++n) out["records"].push_back(RecordJson(image.Record(n)));
  // The rows are what the editor opens the file as, listed apart from the raw records above.
  out["rows"] = RowsJson(RowsFromImage(image));
  return out;
}

// A VBA-M list in the same shape: its header, each record with VBA-M's words (the operation
// number in "type", the raw address beside the address, the enabled byte as it stands), and
// the rows it opens as.
nlohmann::ordered_json VbamRecordJson(const VbamRecordFields& r) {
  return {{"kind", r.operation.code},
          {"type", r.operation.size},
          {"status", r.status},
          {"enabled", r.enabled},
          {"rawaddress", Hex8(r.operation.rawaddress)},
          {"address", Hex8(r.operation.address)},
          {"value", Hex8(r.operation.value)},
          {"old", Hex8(r.old_value)},
          {"code", Cp932ToUtf8(r.code)},
          {"comment", Cp932ToUtf8(r.comment)}};
}

nlohmann::ordered_json VbamDumpJson(std::string_view bytes, std::int32_t count) {
  nlohmann::ordered_json out;
  out["layout"] = "vbam";
  // These header values are fixed, because the probe has already accepted the file as a VBA-M
  // list; only the count comes from the probe.
  out["version"] = 1;
  out["second"] = kVbamListType;
  out["count"] = count;
  out["loadable"] = true;
  out["records"] = nlohmann::ordered_json::array();
  for (const VbamRecordFields& r : ReadVbamRecords(bytes))
    out["records"].push_back(VbamRecordJson(r));
  out["rows"] = RowsJson(ReadVbamList(bytes));
  return out;
}

// The VBA-M list at `path` as JSON; nothing when the file is none (or cannot be read, which
// the classic reader then reports).
std::optional<nlohmann::ordered_json> VbamDump(const std::string& path) {
  // At most kCltFileSize18b + 1 bytes are read; the probe is given the file's full size
  // separately.
  const FileBytes head = ReadFileHead(path, kCltFileSize18b + 1);
  if (head.error) return std::nullopt;
  std::error_code size_error;
  const std::uintmax_t size = std::filesystem::file_size(path, size_error);
  // When the size cannot be queried, the number of bytes read stands in for it.
  const VbamProbe probe = ProbeVbamList(head.bytes, size_error ? head.bytes.size() : size);
  if (probe.kind != VbamListKind::kVbam) return std::nullopt;
  return VbamDumpJson(head.bytes, probe.count);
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
    // With the replace handler, invalid UTF-8 in a string is written as replacement characters
    // instead of throwing, so a damaged comment still dumps.
    const auto print = [&context](const nlohmann::ordered_json& json) {
      context.out << json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                  << '\n';
      context.exit_code = 0;
    };
    // A VBA-M list goes first. Anything else, an unreadable file included, falls through to the
    // classic reader, which reports the error.
    if (const std::optional<nlohmann::ordered_json> vbam = VbamDump(options->file)) {
      print(*vbam);
      return;
    }
    const CltReadResult file = ReadCheatFile(options->file);
    if (file.error) {
      CliPrompter(context.err, context.translate).ErrorBox(ErrorText(file.error, options->file));
      context.exit_code = 1;
      return;
    }
    print(DumpJson(file, options->all));
  });
}

}  // namespace morvane::cli
