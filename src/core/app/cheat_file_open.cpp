#include "app/cheat_file_open.h"

#include <vector>

#include "app/recent_files.h"
#include "base/file_io.h"
#include "clt/clt_loader.h"

namespace morvane {

CltReadResult ReadCheatFile(const std::filesystem::path& path) {
  // One byte past the 1.8b size is enough to tell an 8412-byte file from a longer one.
  FileBytes file = ReadFileHead(path, kCltFileSize18b + 1);
  if (file.error) {
    CltReadResult result;
    result.error = file.error;
    return result;
  }
  return DecodeCheatFile(file.bytes);
}

bool LoadRecordImage(Session& session, const RecordImage& image) {
  const std::vector<CheatRow> rows = RowsFromImage(image);
  if (rows.empty()) return false;
  LoadRows(session.doc, rows);
  UpdateRecentFiles(session.recent, session.doc.file_name);
  return true;
}

bool OpenCheatFile(Session& session, Prompter& prompter, const std::filesystem::path& path,
                   const std::string& remembered_name) {
  CltReadResult file = ReadCheatFile(path);
  if (file.error) {
    prompter.ErrorBox(ErrorText(file.error, path));
    return false;
  }
  session.doc.file_name = path.string();
  if (!LoadRecordImage(session, file.image)) {
    prompter.Message(kCannotOpenMessage);
    session.doc.file_name = remembered_name;
    return false;
  }
  return true;
}

}  // namespace morvane
