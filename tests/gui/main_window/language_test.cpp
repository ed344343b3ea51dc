// The editor in English: with the translations main() installs for an English locale the
// window and its tool windows speak English, and without them the same widgets show the
// program's own Japanese texts.
#include <QHeaderView>
#include <QMap>
#include <QTranslator>
#include <functional>
#include <optional>

#include "gui/main_window/main_form_fixture.h"
#include "gui/tool_windows/radix_transform.h"
#include "gui/tool_windows/search_data_input_form.h"
#include "i18n/translations.h"

namespace morvane::gui {
namespace {

using morvane::testing::TempDir;
using morvane::testing::WriteBytes;

// Installs the translators main() installs for `language` for as long as it lives, then takes
// them away again so that the other tests see the Japanese program.
class InstalledTexts {
 public:
  explicit InstalledTexts(Language language) {
    editor_loaded_ = i18n::LoadProgramTexts(language, i18n::TextSet::kEditor, editor_);
    if (i18n::LoadProgramTexts(language, i18n::TextSet::kCore, core_)) {
      QCoreApplication::installTranslator(&core_);
    }
    if (editor_loaded_) QCoreApplication::installTranslator(&editor_);
    toolkit_loaded_ = i18n::LoadToolkitTexts(language, toolkit_);
    if (toolkit_loaded_) QCoreApplication::installTranslator(&toolkit_);
  }
  ~InstalledTexts() {
    QCoreApplication::removeTranslator(&toolkit_);
    QCoreApplication::removeTranslator(&editor_);
    QCoreApplication::removeTranslator(&core_);
  }
  InstalledTexts(const InstalledTexts&) = delete;
  InstalledTexts& operator=(const InstalledTexts&) = delete;

  bool editor_loaded() const { return editor_loaded_; }
  bool toolkit_loaded() const { return toolkit_loaded_; }

 private:
  QTranslator core_;
  QTranslator editor_;
  QTranslator toolkit_;
  bool editor_loaded_ = false;
  bool toolkit_loaded_ = false;
};

// Whether a text holds Japanese: kana, kanji or full-width forms.
bool HasJapanese(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
        (u >= 0xFF00 && u <= 0xFFEF)) {
      return true;
    }
  }
  return false;
}

// Every text a person reads on `window` and the windows it owns: captions, tips, titles,
// labels, buttons and group boxes, with where each was found.
QStringList ShownTexts(const QWidget& window) {
  QStringList texts;
  auto add = [&texts](const QObject* where, const QString& text) {
    if (!text.isEmpty()) texts << where->objectName() + QStringLiteral(": ") + text;
  };
  QList<QWidget*> windows = window.findChildren<QWidget*>();
  windows.prepend(const_cast<QWidget*>(&window));
  for (const QWidget* widget : windows) {
    if (widget->isWindow()) add(widget, widget->windowTitle());
    add(widget, widget->toolTip());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) add(label, label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      add(button, button->text());
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) add(box, box->title());
  }
  for (const QAction* action : window.findChildren<QAction*>()) {
    add(action, action->text());
    add(action, action->toolTip());
  }
  for (const QMenu* menu : window.findChildren<QMenu*>()) add(menu, menu->title());
  if (const auto* grid = window.findChild<CheatGrid*>()) {
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
      add(grid, grid->model()->headerData(column, Qt::Horizontal).toString());
    }
  }
  return texts;
}

// The captions of `window` and its tool windows (labels and radio items) that are narrower than
// their text or overlap a neighbouring caption, box or button.
QStringList CutOrCoveredCaptions(const QWidget& window) {
  QStringList faults;
  auto text_of = [](const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) return radio->text();
    return QString();
  };
  for (const QWidget* caption : window.findChildren<QWidget*>()) {
    const QString text = text_of(caption);
    if (text.isEmpty() || !caption->isVisible()) continue;
    // A label's text is cut where its ink leaves the label (radio items in a layout are the
    // layout's to size).
    if (const auto* label = qobject_cast<const QLabel*>(caption)) {
      const QFontMetrics metrics = label->fontMetrics();
      const QRect ink = metrics.tightBoundingRect(text);
      const int room = label->contentsRect().width();
      const bool cut = (label->alignment() & Qt::AlignRight) != 0
                           ? metrics.horizontalAdvance(text) - ink.left() > room
                           : ink.right() + 1 > room;
      if (cut) faults << QStringLiteral("cut: ") + text;
    }
    for (const QObject* other : caption->parentWidget()->children()) {
      const auto* neighbour = qobject_cast<const QWidget*>(other);
      if (neighbour == nullptr || neighbour == caption || !neighbour->isVisible()) continue;
      if (!qobject_cast<const QLabel*>(neighbour) && !qobject_cast<const QLineEdit*>(neighbour) &&
          !qobject_cast<const QAbstractButton*>(neighbour)) {
        continue;
      }
      if (caption->geometry().intersects(neighbour->geometry())) {
        faults << QStringLiteral("covers %1: ").arg(neighbour->objectName()) + text;
      }
    }
  }
  return faults;
}

class LanguageTest : public MainFormTest {
 protected:
  // Shows the window and opens every tool window, whose texts are set as they are built.
  std::unique_ptr<TMainForm> StartWithToolWindows() {
    auto form = Start();
    form->show();
    for (const char* tool :
         {"mnuAddForm", "mnuRadixTransform", "mnuCheatTypeTransform", "mnuSearchDataInputForm"}) {
      Trigger(*form, tool);
    }
    Find<QPushButton>(*form, "CodeMagButton")->click();
    return form;
  }
};

// A widget's text as a person sees it, in each language.
struct ShownText {
  const char* what;
  std::function<QString(const TMainForm&)> text;
  const char* japanese;
  const char* english;
};

template <typename T>
T* Child(const QObject& parent, const char* name) {
  return parent.findChild<T*>(QString::fromLatin1(name));
}

const ShownText kShownTexts[] = {
    {"the first menu", [](const TMainForm& f) { return f.menuBar()->actions()[0]->text(); },
     "ファイル(&F)", "&File"},
    {"a menu item", [](const TMainForm& f) { return Child<QAction>(f, "mnuSaveAsFile")->text(); },
     "名前を付けて保存(&A)", "Save &As…"},
    {"a popup item", [](const TMainForm& f) { return Child<QAction>(f, "popPaste")->text(); },
     "貼り付け(&P)", "&Paste"},
    {"a toolbar tip",
     [](const TMainForm& f) { return Child<QAction>(f, "ToolOpenVbaCheat")->toolTip(); },
     "起動中のVBAから直接読込む", "Get Cheats from the Running VBA"},
    {"a button",
     [](const TMainForm& f) { return Child<QPushButton>(f, "CheatInputButton")->text(); },
     "チートを入力(&I)", "Enter &Cheat"},
    {"a label",
     [](const TMainForm& f) {
       // The entry area's first caption, the one before the address box.
       return Child<QWidget>(f, "GroundPanel")
           ->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)
           .front()
           ->text();
     },
     "アドレス：", "Address:"},
    {"a group box",
     [](const TMainForm& f) {
       return Child<QGroupBox>(f, "CheatDataCardinalNumberRadioGroup")->title();
     },
     "データ基数", "Data radix"},
    {"the grid's header",
     [](const TMainForm& f) {
       return Child<CheatGrid>(f, "CheatGrid")->model()->headerData(1, Qt::Horizontal).toString();
     },
     "チートコード", "Cheat Code"},
    {"a tool window's title",
     [](const TMainForm& f) { return f.findChild<TRadixTransform*>()->windowTitle(); }, "基数変換",
     "Radix Converter"},
    {"a tool window's button",
     [](const TMainForm& f) {
       return Child<QPushButton>(*f.findChild<TSearchDataInputForm*>(), "GetSearchDataButton")
           ->text();
     },
     "コードの検索結果を取得", "Get Search Results"},
};

TEST_F(LanguageTest, WithoutTranslationsTheWindowShowsItsJapaneseTexts) {
  auto form = StartWithToolWindows();
  for (const ShownText& shown : kShownTexts) {
    EXPECT_EQ(shown.text(*form), QString::fromUtf8(shown.japanese)) << shown.what;
  }
  // The boxes after the captions, which make room for longer translations, stay where the
  // Japanese window has them.
  EXPECT_EQ(Find<QLineEdit>(*form, "CheatAddressEdit")->geometry(), QRect(64, 5, 84, 21));
  EXPECT_EQ(Find<QLineEdit>(*form, "CheatDataEdit")->geometry(), QRect(206, 5, 150, 21));
  EXPECT_EQ(Find<QLineEdit>(*form, "CheatCodeCommentEdit")->geometry(), QRect(64, 71, 196, 21));
  EXPECT_EQ(form->findChild<QRadioButton*>(QStringLiteral("ScanButton"))->pos(), QPoint(66, 16));
}

TEST_F(LanguageTest, WithTheEnglishTranslationsTheWindowShowsEnglish) {
  InstalledTexts english(Language::kEnglish);
  ASSERT_TRUE(english.editor_loaded());
  auto form = StartWithToolWindows();
  for (const ShownText& shown : kShownTexts) {
    EXPECT_EQ(shown.text(*form), QString::fromUtf8(shown.english)) << shown.what;
  }
  // No text a person reads is left in Japanese: each has its English, in the window and in
  // every tool window.
  QStringList japanese;
  for (const QString& text : ShownTexts(*form)) {
    if (HasJapanese(text)) japanese << text;
  }
  EXPECT_TRUE(japanese.isEmpty()) << japanese.join(QLatin1Char('\n')).toStdString();
  // The English texts, longer than the Japanese ones, are neither cut nor laid over their boxes.
  const QStringList faults = CutOrCoveredCaptions(*form);
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  // The assistant is wide enough for its English title too.
  const auto* assistant = form->findChild<TSearchDataInputForm*>();
  EXPECT_GT(assistant->width(),
            QFontMetrics(assistant->font()).horizontalAdvance(assistant->windowTitle()));
}

// The Alt keys of the main window: the menu bar's titles and the buttons each have a letter of
// their own, in both languages, and the entry buttons have one.
TEST_F(LanguageTest, TheWindowsAltKeysDoNotClashInEitherLanguage) {
  for (const Language language : {Language::kJapanese, Language::kEnglish}) {
    SCOPED_TRACE(static_cast<int>(language));
    std::optional<InstalledTexts> texts;
    if (language == Language::kEnglish) texts.emplace(language);
    auto form = Start();
    QMap<QString, QString> owners;
    QStringList clashes;
    auto take = [&](const QString& text) {
      const QString key = QKeySequence::mnemonic(text).toString();
      if (key.isEmpty()) return;
      if (owners.contains(key)) clashes << owners[key] + QStringLiteral(" / ") + text;
      owners.insert(key, text);
    };
    for (const QAction* menu : form->menuBar()->actions()) take(menu->text());
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
      if (button->window() == form.get()) take(button->text());
    }
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QLatin1Char('\n')).toStdString();
    for (const char* name : {"CheatInputButton", "CodeInputButton"}) {
      EXPECT_FALSE(QKeySequence::mnemonic(Find<QPushButton>(*form, name)->text()).isEmpty())
          << name;
    }
  }
}

// The check above has something to find: the Japanese window is full of Japanese.
TEST_F(LanguageTest, TheJapaneseWindowHoldsJapaneseEverywhere) {
  auto form = StartWithToolWindows();
  int japanese = 0;
  for (const QString& text : ShownTexts(*form)) japanese += HasJapanese(text) ? 1 : 0;
  EXPECT_GT(japanese, 100);
}

// Qt's own dialog texts follow the program's language: Japanese loads Qt's Japanese texts
// where the system has them, English loads none and leaves Qt's own English.
TEST(ToolkitTextsTest, EnglishLoadsNoToolkitTranslation) {
  QTranslator english;
  EXPECT_FALSE(i18n::LoadToolkitTexts(Language::kEnglish, english));
  EXPECT_TRUE(english.isEmpty());
  QTranslator japanese;
  if (!i18n::LoadToolkitTexts(Language::kJapanese, japanese)) {
    GTEST_SKIP() << "this system has no qtbase_ja translation";
  }
  EXPECT_EQ(japanese.language(), QStringLiteral("ja"));
}

// F1 opens the installed manual in the interface's language.
TEST_F(MainFormTest, HelpOpensTheManualInTheInterfacesLanguage) {
  TempDir share;
  for (const char* language : {"ja", "en"}) {
    std::filesystem::create_directories(share / "help" / language);
    WriteBytes(share / "help" / language / "index.html", "<html></html>");
  }
  StartOptions options{data_.path(), {}};
  options.share_folder = share.path();
  options.language = Language::kEnglish;
  TMainForm form(std::move(options), &prompter_);
  ShowActive(form);

  UrlRecorder browser;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "Open");
  QTest::keyClick(&form, Qt::Key_F1);
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

  EXPECT_EQ(browser.opened,
            (QList<QUrl>{QUrl::fromLocalFile(Q((share / "help/en/index.html").string()))}));
  EXPECT_TRUE(prompter_.shown.empty());
}

}  // namespace
}  // namespace morvane::gui
