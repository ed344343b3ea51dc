#pragma once

#include <string>
#include <vector>

#include "base/prompter.h"
#include "base/refusal.h"

namespace morvane {

/// How the number of additions of a "+h" series is given ("加算回数算出方法").
enum class StepCountMode {
  kCount,    ///< "+h回数指定": a count of additions
  kArrival,  ///< "到達アドレス指定": an arrival address
};

/// The fields of the "+h" code generator as typed (hexadecimal text, code page 932 bytes).
struct StepFields {
  std::string base_address;  ///< BaseAdressEdit
  std::string address_step;  ///< AdressAddEdit: may be signed; empty means 0
  std::string base_data;     ///< BaseDataEdit: empty means 0; its length sets the value width
  std::string data_step;     ///< DataAddEdit: may be signed; empty means 0
  std::string count;         ///< AddCountEdit (count mode)
  std::string arrival;       ///< ArrivalAdressEdit (arrival mode)
  StepCountMode mode = StepCountMode::kCount;
};

/// The generated series, or the message that refused the fields.
struct SteppedCodes {
  std::vector<std::string> lines;  ///< "AAAAAAAA:VV..", upper case, base code first
  Refusal refusal;                 ///< nothing when the series was generated
};

/// Checks the fields in their fixed order and generates the series of VBA codes: the base code
/// and one code per addition, addresses and values growing by their steps modulo 2^32. The
/// first failing check gives its message and no lines.
SteppedCodes GenerateSteppedCodes(const StepFields& fields);

/// outputButtonClick: generates the series and gives its lines, or shows the refusal through
/// `prompter` and gives none.
std::vector<std::string> OutputSteppedCodes(const StepFields& fields, Prompter& prompter);

}  // namespace morvane
