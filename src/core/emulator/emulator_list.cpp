/*
 * Converts between the emulator's in-memory cheat array and the program's rows and record images,
 * and reads or writes that array in a process. ListPlaceOf turns a matched record's texts into
 * addresses and the record width. The array is handled as a .clt image with its header cut off, so
 * the .clt decoding and encoding do the record layout. Writing checks the process identity before
 * each write, so a reused process id is not written into.
 */
#include "emulator/emulator_list.h"

#include <array>
#include <span>
#include <utility>

#include "clt/clt_loader.h"

namespace morvane {

namespace {

// Views the text's bytes as unsigned without copying; the span is valid only while the text's
// storage lives.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::optional<EmulatorListPlace> ListPlaceOf(const EmulatorAddressRecord& record, UiText& message) {
  // The fields are converted in a fixed order, and the first failure sets message and ends the
  // call.
  const auto count = ParseHexField(record.count_address);
  if (!count) {
    message = NotAnIntegerMessage(record.count_address, true);
    return std::nullopt;
  }
  const auto list = ParseHexField(record.list_address);
  if (!list) {
    message = NotAnIntegerMessage(record.list_address, true);
    return std::nullopt;
  }
  const auto kind = ParseDecimalField(record.access_kind);
  if (!kind) {
    message = NotAnIntegerMessage(record.access_kind, false);
    return std::nullopt;
  }
  return EmulatorListPlace{*count, *list, HasWideRecords(*kind)};
}

std::size_t EmulatorListSize(bool wide) {
  return static_cast<std::size_t>(kCltRecords) * (wide ? kCltRecordSize18b : kCltRecordSize);
}

std::vector<CheatRow> RowsFromEmulatorRecords(int count, std::string_view records, bool wide) {
  // The array is a .clt image without its header; the image's own decoding does the rest.
  std::string file(kCltHeaderSize, '\0');
  file.append(records.substr(0, EmulatorListSize(wide)));
  file.resize(kCltHeaderSize + EmulatorListSize(wide), '\0');
  const RecordImage image = wide ? ImageFrom18b(file) : ImageFromCurrent(file);
  std::vector<CheatRow> rows;
  // Records are numbered from 1 and the count is also capped at kCltRecords; a count of 0 or less
  // gives no rows.
  for (int n = 1; n <= count && n <= kCltRecords; ++n)
    rows.push_back(RowFromRecord(image.Record(n)));
  return rows;
}

std::string EmulatorRecordBytes(const RecordImage& image, bool wide) {
  // The encoder makes a whole .clt file; dropping its first kCltHeaderSize bytes leaves the bare
  // array.
  return EncodeImage(image, wide ? CltLayout::k18b : CltLayout::kCurrent).substr(kCltHeaderSize);
}

std::optional<std::vector<CheatRow>> ReadEmulatorList(ProcessSystem& system, int pid,
                                                      const EmulatorListPlace& place) {
  std::array<std::uint8_t, 1> count{};
  // Both reads are made before either result is checked.
  const std::size_t count_read = system.ReadMemory(pid, place.count_address, count);
  std::string records(EmulatorListSize(place.wide), '\0');
  const std::size_t list_read = system.ReadMemory(
      pid, place.list_address, {reinterpret_cast<std::uint8_t*>(records.data()), records.size()});
  // A count above kMaxEmulatorCount is refused even though RowsFromEmulatorRecords would cap it.
  if (count_read != count.size() || list_read != records.size() || count[0] > kMaxEmulatorCount) {
    return std::nullopt;
  }
  return RowsFromEmulatorRecords(count[0], records, place.wide);
}

ListWrite WriteEmulatorList(ProcessSystem& system, int pid, const ProcessIdentity& identity,
                            const EmulatorListPlace& place, const RecordImage& image) {
  const std::array<std::uint8_t, 1> count{static_cast<std::uint8_t>(image.count())};
  const std::string records = EmulatorRecordBytes(image, place.wide);
  // The count byte is written before the records.
  const std::pair<std::uint64_t, std::span<const std::uint8_t>> writes[] = {
      {place.count_address, count}, {place.list_address, AsBytes(records)}};
  for (const auto& [address, bytes] : writes) {
    // The identity is checked right before each write, not once, since the process can end between
    // the two writes.
    if (system.Identity(pid) != identity) return ListWrite::kGone;
    if (system.WriteMemory(pid, address, bytes) != bytes.size()) return ListWrite::kFailed;
  }
  return ListWrite::kWritten;
}

}  // namespace morvane
