// The .cht export of a list that mixes GameShark and Action Replay v3 codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/peer_file_commands.h"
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

}  // namespace
}  // namespace morvane
