// The editor's entry point: morvane [--data-dir DIR] [--open FILE | FILE]
#include <QApplication>
#include <QTranslator>
#include <filesystem>
#include <string>
#include <vector>

#include "app/frame_commands.h"
#include "app/program_folder.h"
#include "base/language.h"
#include "gui/adapters/fonts.h"
#include "gui/adapters/pictures.h"
#include "gui/main_window/main_form.h"
#include "i18n/translations.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Morvane"));
  QApplication::setApplicationVersion(QStringLiteral(MORVANE_VERSION_TEXT));
  // The desktop matches the windows to the desktop entry (and its icon) by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(MORVANE_APP_ID));
  // The interface follows the locale, and the toolkit's own texts (dialog buttons) with it.
  using morvane::i18n::TextSet;
  const morvane::Language language = morvane::LanguageOfEnvironment();
  QTranslator core_texts;
  QTranslator editor_texts;
  QTranslator toolkit_texts;
  if (morvane::i18n::LoadProgramTexts(language, TextSet::kCore, core_texts)) {
    QApplication::installTranslator(&core_texts);
  }
  if (morvane::i18n::LoadProgramTexts(language, TextSet::kEditor, editor_texts)) {
    QApplication::installTranslator(&editor_texts);
  }
  if (morvane::i18n::LoadToolkitTexts(language, toolkit_texts)) {
    QApplication::installTranslator(&toolkit_texts);
  }
  morvane::gui::ChooseIconTheme();
  // The window's own font, set before any widget exists: a line edit lays out its text in
  // the application font while it is being built, which would otherwise load a second face.
  QApplication::setFont(morvane::gui::ProportionalFont(12));

  std::vector<std::string> arguments;
  const QStringList qt_arguments = QApplication::arguments();
  for (qsizetype i = 1; i < qt_arguments.size(); ++i) {
    arguments.push_back(qt_arguments[i].toStdString());
  }
  const auto data_dir = morvane::TakeDataDirOption(arguments);
  morvane::gui::StartOptions options;
  options.open_file = morvane::TakeOpenOption(arguments);
  options.program_folder = morvane::ResolveThisProgramFolder(data_dir);
  options.share_folder =
      morvane::InstalledShareFolder(morvane::ExecutableFolder()).value_or(std::filesystem::path());
  options.source_tree =
      morvane::BuildSourceTree(morvane::ExecutableFolder()).value_or(std::filesystem::path());
  options.arguments = std::move(arguments);
  options.language = language;

  morvane::gui::TMainForm form(std::move(options));
  form.show();
  return QApplication::exec();
}
