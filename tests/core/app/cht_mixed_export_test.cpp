// The .cht export of a list that mixes GameShark and Action Replay v3 codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/peer_file_commands.h"
#include "app/save_commands.h"
#include "base/hex.h"
#include "codes/tea_cipher.h"
#include "support/fake_prompter.h"
#include "support/list_fixture.h"
#include "support/test_files.h"

namespace morvane {
namespace {

using testing::FakePrompter;
using testing::ReadBytes;
using testing::TempDir;

std::string Encrypted(CodePair plain, const TeaKey& key, const char* separator) {
  const CodePair code = TeaEncrypt(plain, key);
  return HexUpper(code.a, 8) + separator + HexUpper(code.b, 8);
}

// Said once, whichever rows are on, and the file is written all the same; a .cheats file
// (whose cheats mGBA keeps apart) and a list of one family say nothing.
TEST(ChtMixedExportTest, AMixedListIsWrittenWithAWarning) {
  TempDir dir;
  Session session;
  const std::string gs = Encrypted({0x02001234, 0xFF}, kGameSharkKey, "");
  const std::string ar = Encrypted({0x00201234, 0xFF}, kActionReplay3Key, " ");
  testing::FillRows(session.doc.list, {testing::RowFromPicture("E|" + gs + "|gs"),
                                       testing::RowFromPicture("D|" + ar + "|ar")});
  FakePrompter prompter;
  ASSERT_TRUE(ExportPeerFile(session, prompter, dir / "a.cht", PeerFormat::kRetroArchCht));
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{std::string(kMixedLongCodesMessage)});
  EXPECT_EQ(kMixedLongCodesMessage,
            "GameShark と Action Replay v3 のコードが混ざっています。RetroArch "
            "では後の種類が正しく動きません");
  EXPECT_NE(ReadBytes(dir / "a.cht").find(ar.substr(0, 8) + "+" + ar.substr(9)), std::string::npos);

  FakePrompter quiet;
  ASSERT_TRUE(ExportPeerFile(session, quiet, dir / "a.cheats", PeerFormat::kMgbaCheats));
  session.doc.list.Row(2).code = gs;
  ASSERT_TRUE(ExportPeerFile(session, quiet, dir / "b.cht", PeerFormat::kRetroArchCht));
  EXPECT_TRUE(quiet.Messages().empty());
}

// Saving from the editor offers to carry the later family's RAM writes over as CodeBreaker
// codes: Yes rewrites the list in one undo step and writes that, No writes the list as it is.
// A mix with nothing to carry over is only said, as the command line says it.
TEST(ChtMixedExportTest, SavingOffersToWriteTheLaterFamilyAsCodeBreaker) {
  const std::string gs = Encrypted({0x02001234, 0xFF}, kGameSharkKey, "");
  const std::string ar = Encrypted({0x00201234, 0x7F}, kActionReplay3Key, " ");
  const std::string question = "yesno: " + std::string(kMixedLongCodesMessage) + "\n" +
                               std::string(kCodeBreakerRewriteQuestion);
  for (const Answer answer : {Answer::kYes, Answer::kNo}) {
    SCOPED_TRACE(answer == Answer::kYes ? "Yes" : "No");
    TempDir dir;
    Session session;
    testing::FillRows(session.doc.list, {testing::RowFromPicture("E|" + gs + "|gs"),
                                         testing::RowFromPicture("E|" + ar + "|ar")});
    session.doc.file_name = (dir / "a.cht").string();
    FakePrompter prompter;
    prompter.answers.push_back(answer);
    ASSERT_TRUE(SaveFile(session, prompter));
    EXPECT_EQ(prompter.shown, std::vector<std::string>{question});
    const std::string written = ReadBytes(dir / "a.cht");
    if (answer == Answer::kYes) {
      EXPECT_EQ(session.doc.list.Row(2).code, "32001234 007F");
      EXPECT_NE(written.find("32001234+007F"), std::string::npos);
      EXPECT_EQ(written.find(ar.substr(0, 8)), std::string::npos);
      ASSERT_TRUE(Undo(session.doc));
      EXPECT_EQ(session.doc.list.Row(2).code, ar);
    } else {
      EXPECT_EQ(session.doc.list.Row(2).code, ar);
      EXPECT_NE(written.find(ar.substr(0, 8) + "+" + ar.substr(9)), std::string::npos);
    }
  }

  // A 32-bit write has no CodeBreaker form: the mix is only said.
  TempDir dir;
  Session session;
  testing::FillRows(session.doc.list,
                    {testing::RowFromPicture("E|" + gs + "|gs"),
                     testing::RowFromPicture(
                         "E|" + Encrypted({0x04201234, 0x7F}, kActionReplay3Key, " ") + "|ar")});
  session.doc.file_name = (dir / "b.cht").string();
  FakePrompter prompter;
  ASSERT_TRUE(SaveFile(session, prompter));
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{std::string(kMixedLongCodesMessage)});
}

}  // namespace
}  // namespace morvane
