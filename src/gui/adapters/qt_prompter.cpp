/*
 * Turns the editor's Prompter requests into Qt message boxes and file or folder dialogs, and wraps
 * another Prompter so that a hook runs before each one is shown. QtPrompter shows its message
 * boxes modal to its parent widget under one fixed title, translating each UiText through
 * i18n::ShowText, while paths cross between std::filesystem and QString as UTF-8. QtFileFilter
 * turns the pipe-separated description and pattern pairs into Qt's ";;"-joined filter list, and
 * ChooseSaveFile maps the picked filter back to its index in that list. ViewRefreshingPrompter
 * adds only the call to before_show_ in front of its inner Prompter.
 */
#include "gui/adapters/qt_prompter.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>

#include "gui/adapters/cp932_text.h"
#include "i18n/translations.h"

namespace morvane::gui {
namespace {

const QString kBoxTitle = QStringLiteral("Morvane");

// Paths are UTF-8 on this platform, so the native narrow form is the UTF-8 text.
QString PathText(const std::filesystem::path& path) { return FromUtf8(path.string()); }

// An empty string, which the Qt dialogs return when cancelled, becomes nullopt; any other text is
// turned back into UTF-8 bytes as the path's narrow form, the reverse of PathText.
std::optional<std::filesystem::path> ChosenPath(const QString& chosen) {
  if (chosen.isEmpty()) return std::nullopt;
  const QByteArray utf8 = chosen.toUtf8();
  return std::filesystem::path(
      std::string(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// Any result other than Yes or No, such as Cancel or the box being closed, counts as Cancel.
Answer AnswerOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Yes:
      return Answer::kYes;
    case QMessageBox::No:
      return Answer::kNo;
    default:
      return Answer::kCancel;
  }
}

}  // namespace

QString QtFileFilter(std::string_view filter) {
  const QStringList parts = FromUtf8(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // The description carries the Windows pattern in brackets; Qt reads the patterns from the
    // brackets, so they are rebuilt: "*.*" matches every name, and upper-case extensions too.
    QString description = i18n::ShowText(UiText(parts[i].toStdString()));
    // Only a final bracketed group and the spaces around it are stripped; brackets earlier in the
    // description stay.
    description.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString p = pattern.trimmed();
      if (p == QLatin1String("*.*")) {
        patterns << QStringLiteral("*");
        continue;
      }
      patterns << p;
      // A pattern that is already upper-case, such as "*.TXT", is not added twice.
      if (p.toUpper() != p) patterns << p.toUpper();
    }
    filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                   QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

void QtPrompter::Message(const UiText& text) {
  QMessageBox::information(parent_, kBoxTitle, i18n::ShowText(text));
}

Answer QtPrompter::AskYesNo(const UiText& text) {
  const auto button = QMessageBox::question(parent_, kBoxTitle, i18n::ShowText(text),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
  // The box offers only Yes and No, so any result other than Yes is taken as No.
  return button == QMessageBox::Yes ? Answer::kYes : Answer::kNo;
}

Answer QtPrompter::AskYesNoCancel(const UiText& text) {
  return AnswerOf(QMessageBox::question(parent_, kBoxTitle, i18n::ShowText(text),
                                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                        QMessageBox::Yes));
}

// The answer is the index of the clicked choice, found by comparing clickedButton with the
// recorded buttons; Cancel or closing the box matches none of them and gives nullopt.
std::optional<std::size_t> QtPrompter::Choose(const UiText& text,
                                              const std::vector<UiText>& choices,
                                              std::optional<std::size_t> proposed) {
  QMessageBox box(QMessageBox::Question, kBoxTitle, i18n::ShowText(text), QMessageBox::Cancel,
                  parent_);
  std::vector<QAbstractButton*> buttons;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    QPushButton* button = box.addButton(i18n::ShowText(choices[i]), QMessageBox::AcceptRole);
    // A proposed index outside the choices matches no i, so no default button is set.
    if (proposed == i) box.setDefaultButton(button);
    buttons.push_back(button);
  }
  box.exec();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (box.clickedButton() == buttons[i]) return i;
  }
  return std::nullopt;
}

void QtPrompter::ErrorBox(const UiText& text) {
  QMessageBox::critical(parent_, kBoxTitle, i18n::ShowText(text));
}

// No title is passed, so the dialog shows the platform's own caption.
std::optional<std::filesystem::path> QtPrompter::ChooseOpenFile(const FileDialogRequest& request) {
  return ChosenPath(QFileDialog::getOpenFileName(
      parent_, QString(), PathText(request.initial_folder), QtFileFilter(request.filter)));
}

std::optional<std::filesystem::path> QtPrompter::ChooseSaveFile(const FileDialogRequest& request) {
  const QString filters = QtFileFilter(request.filter);
  QString selected;
  // The writer replaces an existing file without asking, as the save commands are meant to.
  const QString title = request.title ? i18n::ShowText(*request.title) : QString();
  // A suggested file name takes precedence over the folder, so the dialog opens with that name
  // filled in.
  const std::filesystem::path& start =
      request.initial_file.empty() ? request.initial_folder : request.initial_file;
  std::optional<std::filesystem::path> chosen = ChosenPath(QFileDialog::getSaveFileName(
      parent_, title, PathText(start), filters, &selected, QFileDialog::DontConfirmOverwrite));
  // The index is the selected filter's position in the list QtFileFilter built, one entry per
  // pair, so it matches the pair's position in request.filter. An unknown selection gives 0, and
  // nothing is written when the dialog was cancelled.
  if (chosen && request.chosen_filter != nullptr) {
    const qsizetype index = filters.split(QStringLiteral(";;")).indexOf(selected);
    *request.chosen_filter = index < 0 ? 0 : static_cast<std::size_t>(index);
  }
  return chosen;
}

std::optional<std::filesystem::path> QtPrompter::ChooseFolder(const UiText& caption,
                                                              const std::filesystem::path& start) {
  return ChosenPath(
      QFileDialog::getExistingDirectory(parent_, i18n::ShowText(caption), PathText(start)));
}

// Each override calls before_show_ first, then the same method of inner_ with the same arguments,
// and returns its result unchanged.
std::optional<std::size_t> ViewRefreshingPrompter::Choose(const UiText& text,
                                                          const std::vector<UiText>& choices,
                                                          std::optional<std::size_t> proposed) {
  before_show_();
  return inner_.Choose(text, choices, proposed);
}

void ViewRefreshingPrompter::Message(const UiText& text) {
  before_show_();
  inner_.Message(text);
}

Answer ViewRefreshingPrompter::AskYesNo(const UiText& text) {
  before_show_();
  return inner_.AskYesNo(text);
}

Answer ViewRefreshingPrompter::AskYesNoCancel(const UiText& text) {
  before_show_();
  return inner_.AskYesNoCancel(text);
}

void ViewRefreshingPrompter::ErrorBox(const UiText& text) {
  before_show_();
  inner_.ErrorBox(text);
}

std::optional<std::filesystem::path> ViewRefreshingPrompter::ChooseOpenFile(
    const FileDialogRequest& request) {
  before_show_();
  return inner_.ChooseOpenFile(request);
}

std::optional<std::filesystem::path> ViewRefreshingPrompter::ChooseSaveFile(
    const FileDialogRequest& request) {
  before_show_();
  return inner_.ChooseSaveFile(request);
}

std::optional<std::filesystem::path> ViewRefreshingPrompter::ChooseFolder(
    const UiText& caption, const std::filesystem::path& start) {
  before_show_();
  return inner_.ChooseFolder(caption, start);
}

}  // namespace morvane::gui
