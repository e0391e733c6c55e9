/*
 * Adds deliberate mistakes to the real content and checks that the text checks complain about each
 * one. The complaints are collected as strings and matched by the part that names the fault.
 */
#include "driver/text_checks.h"

#include "platform/folders.h"
#include "support/world_fixture.h"

namespace bw {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

TEST(TextChecksTest, FindEveryKindOfMistake) {
    Content content{platform::ContentFolders()};
    // A level without a hint text of its own, which has to be reported as Quest/Hint777.
    content.AddFile("levels/IQ/Level 777.yaml", "LevelMap: {}");
    // Test/Odd leaves out vi, has {1} where English has {0}, and uses a rune in ru. Test/Long is
    // short in English but far too wide in gm for the sign below, which is 1 by 0.5.
    content.AddFile("text/test.yaml", R"(
Test/Odd: {en: "{0} left", es: "quedan {1}", ru: "ᚠ {0}"}
Test/Long: {en: Go, gm: Donaudampfschifffahrtsgesellschaft}
)");
    content.AddFile("sign.yaml", "{WorldText: {size: [1, 0.5]}, LocalizationText: {id: Test/Long}}");
    const World world(content, 1);
    std::vector<std::string> problems;
    const Complain complain = [&](const std::string& problem) { problems.push_back(problem); };

    CheckVocabularies(content, complain);
    CheckAuthoredTexts("sign.yaml", *InstantiateHidden("sign.yaml"), complain);

    // Other complaints are let through, since the real content is checked along with the added
    // files.
    EXPECT_THAT(problems, IsSupersetOf({HasSubstr("Quest/Hint777"), HasSubstr("Test/Odd [vi] is missing"),
                                        HasSubstr("Test/Odd [es] has other placeholders"),
                                        HasSubstr("Test/Odd [ru]: no font has"),
                                        HasSubstr("gesellschaft\" does not fit")}));
    // The other languages are measured against English, so no complaint may name it.
    EXPECT_THAT(problems, Not(Contains(HasSubstr("[en]"))));
}

}  // namespace
}  // namespace bw
