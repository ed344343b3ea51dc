#pragma once

// What the tests of the open and save commands share: a list of every code form, and list
// files made through the program's own Save As.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/save_commands.h"
#include "app/session.h"
#include "support/fake_prompter.h"
#include "support/list_fixture.h"

namespace morvane::testing {

/// The save prompt as the fake prompter records it.
inline const std::string kAsk = "yesnocancel: 内容が変更されています。保存しますか？";

/// A list as the user would have typed it: every code form, a double-byte comment.
inline const std::vector<CheatRow> kRows = {
    {" E ", "02000000:ff", "\x83\x41\x83\x43\x83\x65\x83\x80"},  // アイテム
    {" D ", "08001234:ABCD", "rom"},
    {" E ", "A9873144203A53CE", "gs"},
    {" E ", "E51E97C3 7858E4EB", "ar3"},
    {" D ", "32001234 00FF", ""},
};

/// Puts `rows` into rows 1.. of the session's list.
inline void SetRows(Session& session, const std::vector<CheatRow>& rows) {
  FillRows(session.doc.list, rows);
}

/// Rows 1..last used row of the session's list.
inline std::vector<CheatRow> UsedRows(const Session& session) {
  std::vector<CheatRow> rows;
  for (int r = 1; r <= session.doc.list.last_used_row(); ++r)
    rows.push_back(session.doc.list.Row(r));
  return rows;
}

/// A saved .clt file holding `rows`, made through the program's own Save As.
inline void MakeListFile(const std::filesystem::path& path, const std::vector<CheatRow>& rows) {
  Session session;
  SetRows(session, rows);
  FakePrompter prompter;
  prompter.files = {path};
  ASSERT_TRUE(SaveFileAs(session, prompter));
}

}  // namespace morvane::testing
