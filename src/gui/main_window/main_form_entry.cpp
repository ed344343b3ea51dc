// The entry area: single cheat entry and the code box.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "codes/code_box_entry.h"
#include "codes/single_entry.h"
#include "gui/adapters/cp932_text.h"
#include "gui/main_window/main_form.h"
#include "i18n/translations.h"
#include "model/list_messages.h"

namespace morvane::gui {
namespace {

// Maps the type group's button id, which is the item's place in the group, to a cheat type: 1 and
// 2 pick the second and third kinds, while 0 and the -1 of no checked button give kVba.
CheatType CheatTypeOf(int id) {
  switch (id) {
    case 1:
      return CheatType::kGs;
    case 2:
      return CheatType::kCb;
    default:
      return CheatType::kVba;
  }
}

// Same mapping for the radix group: 0 is binary and 1 decimal; 2 and any other id, -1 included,
// give hexadecimal, the button the group checks at start.
DataRadix RadixOf(int id) {
  switch (id) {
    case 0:
      return DataRadix::kBinary;
    case 1:
      return DataRadix::kDecimal;
    default:
      return DataRadix::kHexadecimal;
  }
}

}  // namespace

void TMainForm::CheatInputButtonClick() {
  SingleCheatInput input;
  input.address = ToCp932(address_edit_->text());
  input.data = ToCp932(data_edit_->text());
  input.comment = ToCp932(comment_edit_->text());
  input.radix = RadixOf(radix_buttons_->checkedId());
  input.type = CheatTypeOf(type_buttons_->checkedId());
  RunDocumentCommand([&] { EnterSingleCheat(session_.doc, input, *prompter_); });
}

// result lives outside the lambda so that its verdict can still be read once RunEntryCommand has
// returned.
void TMainForm::CodeInputButtonClick() {
  CodeEntryResult result;
  RunEntryCommand([&] {
    result = EnterCodeBox(session_.doc, ToCp932(code_memo_->toPlainText()),
                          ToCp932(comment_edit_->text()), session_.settings.entry_mode, *prompter_);
  });
  // A bad line is reported in place of the not-entered count, so at most one notice appears.
  if (result.first_bad_line) {
    ShowNotice(i18n::ShowText(BadLineNotice(*result.first_bad_line)));
  } else if (result.not_entered > 0) {
    ShowNotice(i18n::ShowText(NotEnteredNotice(result.not_entered)));
  }
}

void TMainForm::CheatTypeRadioGroupClick() { ReadCheatType(); }

void TMainForm::ReadCheatType() {
  radix_group_->setEnabled(RadixAppliesTo(CheatTypeOf(type_buttons_->checkedId())));
}

}  // namespace morvane::gui
