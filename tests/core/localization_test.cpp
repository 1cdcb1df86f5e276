/*
 * Checks how a language is chosen, kept and looked up, both through the labels of a running game
 * and through small tables loaded in place of its own. Get is expected to end a text with a space
 * unless the text is blank, while Localize, Format and the labels show it without one.
 */
#include "core/text/custom_localization.h"
#include "core/text/languages.h"
#include "core/widget_test.h"
#include "platform/store.h"

namespace zaffrin {
namespace {

using namespace CustomLocalization;
using LocalizationTest = GameTest;
using LanguagePopupTest = WidgetTest;

std::string PlayLabel() { return engine::SceneRoot().Find("play/label")->Get<engine::Text>()->text(); }

TEST_F(LocalizationTest, TheDeviceChoosesTheLanguageOnTheFirstRunOnly) {
  for (const auto& [locale, index] : {std::pair{"pt_BR", 9}, {"zh_TW", 5}, {"fi_FI", 0}}) {
    Launch({.locale = locale});
    EXPECT_EQ(Player().currentLanguage, index) << locale;
    EXPECT_EQ(platform::Store().GetString("Language"), kLanguages[index].name);
    driver.Quit();
  }
  Launch({.locale = "de_DE"});
  EXPECT_EQ(PlayLabel(), "Spielen");
  // The saved choice has to win over the German device after the restart.
  Player().currentLanguage = 1;
  Restart();
  EXPECT_EQ(PlayLabel(), "Jouer");
}

TEST_F(LanguagePopupTest, AChoiceShowsAtOnceAndIsKept) {
  Tap("open_choose_language");
  EXPECT_TRUE(IsShown("language0/chosen"));
  Tap("ChooseLanguage::choose(10)");
  EXPECT_EQ(TextAt("choose_language/panel/ribbon/title"), "Язык");
  EXPECT_TRUE(IsShown("language10/chosen") && !IsShown("language0/chosen"));
  EXPECT_TRUE(LoadingControl::IsShowing());
  Restart();
  EXPECT_EQ(PlayLabel(), "Играть");
}

TEST_F(LocalizationTest, LookupsTidyTheTextAndFallBack) {
  Launch({.locale = "fr_FR"});
  // French is the second cell of a row. The comment in the raw row counts as a cell, which puts
  // its text in that column. The key both comes twice, and the first row is the one that stands.
  ASSERT_TRUE(LoadXML(R"(<?xml version="1.0"?><table>
    <row key="KEY"><t>English</t><t>French</t></row><!-- not a row -->
    <row key="spaced"><t/><t>one  two
      three\nfour</t></row>
    <row key="blank"><t/><t>   </t></row>
    <row key="raw"><!-- holds its column --><t>a &amp; <b>b</b></t></row>
    <row key="both"><t/><t>plain</t></row><row key="both Mobile"><t/><t>variant</t></row>
    <row key="short"><t>only English</t></row><row key="short Mobile"><t/><t>variant</t></row>
    <row key="both"><t/><t>second</t></row>
    <row key="count"><t/><t>{1} of {0}</t></row></table>)"));
  // Runs of spaces and line breaks become one space, while a written \n becomes a real break. The
  // short row has no French cell, so its Mobile variant steps in; both has one and ignores its
  // variant. A missing key gives back itself.
  for (const auto& [key, text] : {std::pair{"spaced", "one two three\nfour "},
                                  {"blank", ""},
                                  {"both", "plain "},
                                  {"raw", "a &amp; <b>b</b> "},
                                  {"short", "variant "},
                                  {"missing", "missing "}}) {
    EXPECT_EQ(Get(key), text);
  }
  EXPECT_EQ(Format("count", 5, "two"), "two of 5");
  // A table that cannot be parsed is refused, and the earlier one stays in use.
  EXPECT_FALSE(LoadXML("<table><row"));
  EXPECT_EQ(Get("both"), "plain ");
}

TEST_F(LocalizationTest, OtherFormatsCanStandInForTheTable) {
  Launch();
  // The English column is found by its heading, as it comes last here. Quotes keep the comma
  // inside the cell, and a doubled quote stands for one.
  ASSERT_TRUE(LoadCSV("id,French,English\r\nplay,Jouer,\"Go, \"\"chef\"\"\"\r\n"));
  EXPECT_EQ(Localize("play"), "Go, \"chef\"");
  // The line behind slashes does not count, the later play replaces the earlier one, and only the
  // first equals sign splits key from text.
  Set("Welsh", ReadPhrasebook("// play = no\nplay = a\nplay = Chwarae = hwyl\nbroken\n"));
  EXPECT_EQ(PlayLabel(), "Chwarae = hwyl");
}

TEST_F(LocalizationTest, AStoredNameThatIsNoLanguageGivesEnglish) {
  Launch({.store = {{"Language", "../Klingon"}}});
  // Neither the unknown name in the store nor the one set here may leave the game without texts.
  SetLanguage("Klingon");
  EXPECT_EQ(Get("play"), "Play ");
}

}  // namespace
}  // namespace zaffrin
