#include <gtest/gtest.h>

#include <QTranslator>
#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

#include "app/frame_commands.h"
#include "app/io_error_text.h"
#include "app/open_commands.h"
#include "app/peer_file_commands.h"
#include "app/save_commands.h"
#include "app/text_list_commands.h"
#include "base/changed_file_error.h"
#include "base/file_io.h"
#include "base/language.h"
#include "clt/record_builder.h"
#include "codes/code_doctor.h"
#include "codes/entered_warnings.h"
#include "codes/verdict_text.h"
#include "emulator/address_table.h"
#include "i18n/translations.h"
#include "interop/vbam_clt.h"
#include "model/list_messages.h"

namespace morvane {
namespace {

// The core's texts through the English translation file the programs carry.
class CoreTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(i18n::LoadProgramTexts(Language::kEnglish, i18n::TextSet::kCore, english_));
  }
  std::string English(const UiText& text) const {
    return text.Render(
        [this](std::string_view source) { return i18n::TranslateCoreText(english_, source); });
  }

 private:
  QTranslator english_;
};

// Each message shows in English with its numbers and paths in their places, and in Japanese
// byte for byte as the program has always said it.
TEST_F(CoreTextsTest, MessagesWithArgumentsReadInEnglish) {
  const std::error_code no_space(ENOSPC, std::generic_category());
  struct Case {
    UiText text;
    std::string japanese;
    std::string english;
  };
  const Case cases[] = {
      {kNoCodeMessage, "コードが入力されていません", "No codes have been entered"},
      {WarnedEntriesNotice(2), "入力したコードのうち2個に警告があります（ツール → コード診断）",
       "2 of the codes entered carry a warning (Tools → Check codes)"},
      {VerdictLine(CodeBoxLineVerdict("08000000:12")),
       "\u26A0 書き換えられない場所 \u2014 書き込み  アドレス 08000000  8ビット  値 12  ROM",
       "\u26A0 not writable \u2014 write  address 08000000  8-bit  value 12  ROM"},
      {TooManyCheatsMessage(120),
       "このチートリストには120個のチートがあります。編集できるのは100個までです",
       "This cheat list has 120 cheats. Up to 100 cheats can be edited"},
      {RowsCutMessage(30), "コードが100個を超えているため、30個のコードを読み込みませんでした",
       "The file holds more than 100 codes; codes not loaded: 30"},
      {RowsSkippedMessage(2), "2個のコードはこの形式で書き出せないため、書き出しませんでした",
       "Codes not written because this format cannot hold them: 2"},
      {InvalidRowsMessage({3, 5, 100}), "不正なコードが含まれています\n\n3行目\n5行目\n100行目",
       "The list contains invalid codes\n\nRow 3\nRow 5\nRow 100"},
      {NotAnIntegerMessage("00zz", true), "'$00zz' は整数ではありません",
       "'$00zz' is not an integer"},
      // A path holding "%1" is shown as it is, not taken for a place.
      {HelpNotOpenedText("/tmp/%1/index.html"),
       "ヘルプをブラウザで開けませんでした。\n/tmp/%1/index.html",
       "The help could not be opened in a browser.\n/tmp/%1/index.html"},
      {IoErrorText(no_space), "I/O エラー (28)", "I/O error (28)"},
      {IoErrorText(ChangedFileError(EIO)),
       "I/O エラー (5)\nファイルは書き換えられましたが、完全なリストが残っていない可能性があります",
       "I/O error (5)\nThe file was overwritten, but it may not hold the complete list"},
      // The system's words stay as they are; the program's own line is translated.
      {ErrorText(no_space, "/lists/a.clt"), "/lists/a.clt\nNo space left on device",
       "/lists/a.clt\nNo space left on device"},
      {ErrorText(ChangedFileError(EIO), "/lists/a.clt"),
       "/lists/a.clt\nファイルは書き換えられましたが、完全なリストが残っていない可能性があります",
       "/lists/a.clt\nThe file was overwritten, but it may not hold the complete list"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text.Japanese(), c.japanese);
    EXPECT_EQ(English(c.text), c.english) << c.japanese;
  }
}

// The file dialogs translate each description of a filter on its own: every one has its
// English, which keeps the patterns in brackets that the dialog reads.
TEST_F(CoreTextsTest, EveryFilterDescriptionHasItsEnglish) {
  const std::string_view filters[] = {kOpenDialogFilter,     kCltDialogFilter,
                                      kSaveAsDialogFilter,   kTextOpenDialogFilter,
                                      kTextSaveDialogFilter, kCsvSaveDialogFilter};
  for (const std::string_view filter : filters) {
    std::size_t start = 0;
    // Descriptions and patterns alternate, separated by '|'.
    while (start < filter.size()) {
      const std::size_t bar = filter.find('|', start);
      ASSERT_NE(bar, std::string_view::npos) << filter;
      const std::string description(filter.substr(start, bar - start));
      const std::string english = English(UiText(description));
      EXPECT_NE(english, description);
      const std::string patterns = description.substr(description.rfind(" ("));
      EXPECT_TRUE(english.ends_with(patterns)) << english;
      const std::size_t next = filter.find('|', bar + 1);
      start = next == std::string_view::npos ? filter.size() : next + 1;
    }
  }
}

}  // namespace
}  // namespace morvane
