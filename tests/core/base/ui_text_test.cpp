#include "base/ui_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace morvane {
namespace {

// A stand-in translation: a few sources with their English, the rest left as they are.
std::string English(std::string_view source) {
  static const std::map<std::string, std::string, std::less<>> kTexts = {
      {"%1個のコード", "%1 codes"},
      {"%1行目", "row %1"},
      {"%2、%1", "%1, %2"},
      {"不正なコードが含まれています\n%1", "Invalid codes\n%1"},
  };
  const auto it = kTexts.find(source);
  return it == kTexts.end() ? std::string(source) : it->second;
}

TEST(UiText, PutsItsArgumentsIntoTheSourceOrItsTranslation) {
  struct Case {
    UiText text;
    std::string japanese;
    std::string english;
  };
  const Case cases[] = {
      {UiText("固定の文"), "固定の文", "固定の文"},
      {UiText("%1個のコード", {UiText::Verbatim("12")}), "12個のコード", "12 codes"},
      // The translation may put the places in another order.
      {UiText("%2、%1", {UiText::Verbatim("a"), UiText::Verbatim("b")}), "b、a", "a, b"},
      // An argument is never read for places itself, and a place without one stays.
      {UiText("%1行目", {UiText::Verbatim("%1%2")}), "%1%2行目", "row %1%2"},
      {UiText("%1と%3", {UiText::Verbatim("x")}), "xと%3", "xと%3"},
      // An argument that is a text of its own is translated too; a verbatim one never.
      {UiText("不正なコードが含まれています\n%1", {UiText("%1行目", {UiText::Verbatim("3")})}),
       "不正なコードが含まれています\n3行目", "Invalid codes\nrow 3"},
      {UiText::Verbatim("%1行目"), "%1行目", "%1行目"},
      {UiText("100%"), "100%", "100%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text.Japanese(), c.japanese);
    EXPECT_EQ(c.text.Render(English), c.english) << c.japanese;
  }
}

}  // namespace
}  // namespace morvane
