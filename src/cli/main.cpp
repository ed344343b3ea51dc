#include <QTranslator>
#include <iostream>

#include "base/language.h"
#include "cli/cli.h"
#include "i18n/translations.h"

int main(int argc, char** argv) {
  // Nothing here writes through C stdio, so the streams may keep buffers of their own: the
  // line loop of the cipher subcommands then reads and writes in blocks and flushes itself
  // whenever it may wait for input, instead of one system call per line.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  morvane::cli::CliContext context{std::cin, std::cout, std::cerr};
  // Messages for a person follow the locale; the JSON and the usage texts stay as they are.
  const morvane::Language language = morvane::LanguageOfEnvironment();
  QTranslator program;
  if (morvane::i18n::LoadProgramTexts(language, morvane::i18n::TextSet::kCore, program)) {
    context.translate = [&program](std::string_view source) {
      return morvane::i18n::TranslateCoreText(program, source);
    };
  }
  return morvane::cli::RunCli(argc, argv, context);
}
