/*
 * Builds a fixed-size window with a VBA code box on the left, a box for the other code type on the
 * right, and a column of four conversion buttons between them. Each button passes one
 * CodeTypeConversion to Convert. Convert uses ReadsVbaBox to choose which box to read and which to
 * write. It turns the source text into CP932, runs TransformCodeLines over it, and writes the
 * result back as Unicode into the other box. When the conversion yields nothing, both boxes stay
 * as they were.
 */
#include "gui/tool_windows/cheat_type_transform.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "gui/adapters/cp932_text.h"
#include "gui/adapters/fonts.h"
#include "gui/tool_windows/tool_window.h"

namespace morvane::gui {
namespace {

// Sizes in pixels; the constructor derives the window's fixed size and every position from them.
constexpr int kMemoWidth = 150;
constexpr int kMemoHeight = 220;
constexpr int kButtonWidth = 76;
constexpr int kMargin = 6;

// No wrapping and a fixed-width font keep one code per visible line, so the lines of the two boxes
// line up.
QPlainTextEdit* CodeBox(QWidget* parent, const char* name, int x) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(x, kMargin, kMemoWidth, kMemoHeight);
  box->setFont(FixedFont(12));
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return box;
}

}  // namespace

TCheatTypeTransform::TCheatTypeTransform(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CheatTypeTransform"));
  setWindowTitle(tr("コードタイプ変更"));
  // 2*150 + 76 + 4*6 gives 400 wide, and 220 + 2*6 gives 232 high.
  MakeFixedToolWindow(
      this, QSize(2 * kMemoWidth + kButtonWidth + 4 * kMargin, kMemoHeight + 2 * kMargin));

  // 6 + 150 + 6 = 162; the right box then starts at 162 + 76 + 6 = 244 and ends at 394, leaving
  // the last 6-pixel margin.
  const int button_x = kMargin + kMemoWidth + kMargin;
  vba_memo_ = CodeBox(this, "VbaCodeMemo", kMargin);
  encryption_memo_ = CodeBox(this, "EncryptionCodeMemo", button_x + kButtonWidth + kMargin);

  // The buttons stand in a column between the boxes, in the middle of their height.
  struct ButtonRow {
    const char* name;
    const char* caption;
    void (TCheatTypeTransform::*click)();
  };
  const ButtonRow rows[] = {
      {"VbaToGsButton", "VBA→GS", &TCheatTypeTransform::VbaToGsButtonClick},
      {"GsToVbaButton", "VBA←GS", &TCheatTypeTransform::GsToVbaButtonClick},
      {"VbaToAr3Button", "VBA→AR3", &TCheatTypeTransform::VbaToAr3ButtonClick},
      {"Ar3ToVbaButton", "VBA←AR3", &TCheatTypeTransform::Ar3ToVbaButtonClick},
  };
  constexpr int kButtonHeight = 25;
  constexpr int kButtonGap = 12;
  // (220 - 4*25 - 3*12) / 2 = 42, so the buttons start at y 48, 85, 122 and 159, the last ending
  // at 184.
  int y = kMargin + (kMemoHeight - 4 * kButtonHeight - 3 * kButtonGap) / 2;
  for (const ButtonRow& row : rows) {
    auto* button = new QPushButton(QString::fromUtf8(row.caption), this);
    button->setObjectName(QString::fromLatin1(row.name));
    button->setGeometry(button_x, y, kButtonWidth, kButtonHeight);
    // row.click is a pointer to member; the bool that clicked carries is dropped.
    connect(button, &QPushButton::clicked, this, row.click);
    y += kButtonHeight + kButtonGap;
  }
  CenterOnDesktop(this);
}

void TCheatTypeTransform::VbaToGsButtonClick() { Convert(CodeTypeConversion::kVbaToGs); }
void TCheatTypeTransform::GsToVbaButtonClick() { Convert(CodeTypeConversion::kGsToVba); }
void TCheatTypeTransform::VbaToAr3ButtonClick() { Convert(CodeTypeConversion::kVbaToAr3); }
void TCheatTypeTransform::Ar3ToVbaButtonClick() { Convert(CodeTypeConversion::kAr3ToVba); }

void TCheatTypeTransform::Convert(CodeTypeConversion conversion) {
  const bool from_vba = ReadsVbaBox(conversion);
  QPlainTextEdit* source = from_vba ? vba_memo_ : encryption_memo_;
  QPlainTextEdit* target = from_vba ? encryption_memo_ : vba_memo_;
  const std::optional<std::string> text =
      TransformCodeLines(ToCp932(source->toPlainText()), conversion);
  // No text means the conversion failed, and the target keeps its contents.
  if (!text) return;
  // One edit of the target box, so that its undo brings back what it held.
  QTextCursor cursor(target->document());
  cursor.select(QTextCursor::Document);
  cursor.insertText(FromCp932(*text));
  // Its first line is shown, beside the first line it came from.
  cursor.movePosition(QTextCursor::Start);
  target->setTextCursor(cursor);
}

}  // namespace morvane::gui
