/*
 * Pins how text, fonts and pictures follow the chosen language, using test entries that the
 * fixture adds to the content. A key finds its entry, bars become line breaks, and parameters fill
 * the numbered places. The tests also hold the fallbacks for an unknown key, language or manager
 * name, and the refusal at load of a component that could not work.
 */
#include "frame/localize/localization.h"

#include "engine/device/prefs.h"
#include "engine/render/world_text.h"
#include "frame/localize/default_managers.h"
#include "support/world_fixture.h"

namespace bw {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class LocalizationTest : public WorldFixture {
protected:
    LocalizationTest() {
        content.AddFile("text/test.yaml", R"(
Test/Lines: {en: one|two, jp: 一|二}
Test/Score: {en: "{1} of {0} {x}", jp: {text: "{0}中{1}", font: Korean}}
)");
    }
};

TEST_F(LocalizationTest, LooksUpByKeyWhateverItsSlashes) {
    for (const char* key : {"Test/Lines", "/Test/Lines", "//Test/Lines/"})
        EXPECT_EQ(Localize(key), "one\ntwo");
    // A fallback for an unknown key comes back as given: its bar stays a bar, where the bar of a
    // stored text becomes a line break.
    EXPECT_EQ(Localization::GetEntry(nullptr, "Test/Missing", "a|b").Content, "a|b");
    // The parameters are "{1}" for {0} and 3 for {1}. The "{1}" put in for {0} has to stay, so
    // inserted text must not be searched again; {x} is no number and stays too.
    EXPECT_EQ(Localize("Test/Score", "{1}", 3), "3 of {1} {x}");
}

TEST_F(LocalizationTest, ATextFollowsTheLanguageEvenWhileHidden) {
    const Ref<Object> sign = Build("{WorldText: {}, LocalizationText: {id: Test/Score, params: [5, 2]}}");
    const Ref<WorldText> text = sign->GetComponent<WorldText>();
    EXPECT_EQ(text->text, "2 of 5 {x}");
    sign->SetActive(false);
    Localization::Instance().SwitchLanguage("jp");
    EXPECT_EQ(text->text, "5中2");
    EXPECT_EQ(text->font, Font::Korean);

    // An unknown language does not leave jp in place: both the text and the current language go
    // back to en.
    Localization::Instance().SwitchLanguage("cn");
    EXPECT_THAT(log, Contains("Can not find language [cn]"));
    EXPECT_EQ(text->text, "2 of 5 {x}");
    EXPECT_EQ(Localization::Instance().CurrentLanguage(), "en");
}

TEST_F(LocalizationTest, TheFirstLaunchTakesTheSystemsLanguageAndJunkFallsBack) {
    devices.host.language = "de";
    EXPECT_EQ(Localization::StoredLanguage(), "gm");
    // The host still says de here, so a stored value that names no known language must give en and
    // not the host's gm.
    for (const char* junk : {"cn", "", "../../secrets"}) {
        Prefs::SetString("Language", junk);
        DefaultVocabularyManager().Init();
        EXPECT_EQ(Localization::StoredLanguage(), "en");
    }
}

TEST_F(LocalizationTest, MistakesAreRefusedAtLoad) {
    EXPECT_THAT(LoadError("{WorldText: {}, LocalizationText: {id: Test/Typo}}"), HasSubstr("Test/Typo"));
    EXPECT_THAT(LoadError("LocalizationText: {id: Test/Lines}"), HasSubstr("needs a Text"));
}

// A picture that is not there gives none at once, and is reported only when it was asked for in the
// background.
TEST_F(LocalizationTest, AMissingPictureIsReportedOnlyByTheLoadInTheBackground) {
    ILocalizationSpriteManager& sprites = Localization::Instance().SpriteManager();
    EXPECT_FALSE(sprites.GetSprite("ui/no_such_picture"));
    EXPECT_THAT(log, testing::Not(Contains(HasSubstr("Load sprite"))));

    List<std::string> received;
    for (const char* path : {"ui/no_such_picture", "ui/icon_coin"})
        sprites.GetSpriteAsync(path, [&received, path](Sprite) { received.push_back(path); });
    Tick(2);
    EXPECT_THAT(received, testing::ElementsAre("ui/icon_coin"));
    EXPECT_THAT(log, Contains("Load sprite [ui/no_such_picture] failed!"));
}

// Answers with the same words whatever the language, so HEY can only have come through the
// replacement.
class ShoutingVocabulary : public Component, public ILocalizationVocabularyManager {
    const Vocabulary* GetByLanguage(std::string_view) override { return &words_; }
    Vocabulary words_{{"Test/Lines", {"Test/Lines", "HEY", {}}}};
};
BW_COMPONENT(ShoutingVocabulary);

TEST_F(LocalizationTest, ManagersCanBeReplacedAndAWrongNameFallsBack) {
    content.AddFile("localization.yaml", R"(
languages: {en: {name: English, font: Devanagari}}
vocabularyManager: ShoutingVocabulary
fontManager: Nobody
)");
    EXPECT_EQ(Localize("Test/Lines"), "HEY");
    EXPECT_EQ(Localization::CurrentDefaultFont(), Font::Devanagari);
    EXPECT_THAT(log, Contains("Can not find custom font manager [Nobody]"));
}

}  // namespace
}  // namespace bw
