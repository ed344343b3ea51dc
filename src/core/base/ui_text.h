#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Marks a Japanese interface text of the core for the translation files. The context is the
/// one every core text is looked up in ("morvane"); the translation tools read the mark, the
/// compiler sees only the text.
#define MORVANE_TEXT(context, source) source

namespace morvane {

/// Turns a Japanese source text into the text shown to the person (its translation, or the
/// source itself when there is none).
using Translator = std::function<std::string(std::string_view source)>;

/// A text for a person (a message, a question, a choice): its Japanese source, which may hold
/// the places %1 to %9 for its arguments, and those arguments. The core hands these to the
/// Prompter untranslated: the editor and the command line show them translated, while what
/// programs read (the command line's JSON) and the tests take the Japanese text.
class UiText {
 public:
  /// A fixed text (a source that the translation files may hold).
  UiText(const char* source) : source_(source) {}             // NOLINT(google-explicit-constructor)
  UiText(std::string_view source) : source_(source) {}        // NOLINT(google-explicit-constructor)
  UiText(std::string source) : source_(std::move(source)) {}  // NOLINT(google-explicit-constructor)
  /// A source with arguments for its places %1, %2, ...
  UiText(std::string source, std::vector<UiText> args)
      : source_(std::move(source)), args_(std::move(args)) {}

  /// A text shown as it is in every language: a path, a number, a code, the system's words.
  static UiText Verbatim(std::string text);

  /// The Japanese text: the source with its arguments in place.
  std::string Japanese() const;
  /// The text in the language of `translate`: the translated source with the arguments, each
  /// translated the same way, in place.
  std::string Render(const Translator& translate) const;

  /// The source text, with its places.
  const std::string& source() const { return source_; }
  /// The arguments, in the order of their places.
  const std::vector<UiText>& args() const { return args_; }

 private:
  std::string Fill(std::string_view pattern, const Translator* translate) const;

  std::string source_;
  std::vector<UiText> args_;
  bool verbatim_ = false;
};

}  // namespace morvane
