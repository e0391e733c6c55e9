/*
 * Checks how text is split into pieces, fitted into a box and painted. LayOutText takes the text,
 * a style and a box, and returns pieces with typeface, size, colour and origin; most tests look at
 * these directly, or through LinesOf as lines. The last test paints a WorldText and probes its
 * pixels.
 */
#include "engine/render/text_layout.h"

#include "engine/render/text/typeface.h"
#include "engine/render/world_text.h"
#include "support/render_fixture.h"

namespace bw {
namespace {

using testing::ElementsAre;
using TextLayoutTest = WorldFixture;
using TextPaintTest = RenderFixture;

/// The lines, without their blanks.
std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < layout.pieces.size(); ++i) {
        // A piece with another height than the one before begins a new line. The exact comparison
        // works because pieces of one line share the same y, and it needs them to come in reading
        // order.
        if (i == 0 || layout.pieces[i].origin.y != layout.pieces[i - 1].origin.y) lines.emplace_back();
        lines.back() += layout.pieces[i].text;
    }
    return lines;
}

TEST_F(TextLayoutTest, EveryScriptFindsItsTypeface) {
    const std::pair<const char*, Font> cases[] = {{"Được", Font::Latin},
                                                  {"Щёлк", Font::Latin},
                                                  {"宝", Font::Japanese},
                                                  {"क्षत्रिय", Font::Devanagari},
                                                  {"보물", Font::Korean}};
    for (const auto& [word, font] : cases) {
        const TextLayout layout = LayOutText(word, {}, {});
        ASSERT_EQ(layout.pieces.size(), 1u) << word;
        EXPECT_EQ(layout.pieces[0].face, &Typeface::Of(font)) << word;
        EXPECT_EQ(layout.missing, "");
    }
    // The Latin faces could show this letter too; the style's font is preferred when it has the
    // glyph.
    EXPECT_EQ(LayOutText("A", {.font = Font::Japanese}, {}).pieces[0].face, &Typeface::Of(Font::Japanese));
    // A missing character is named once however often it occurs, and neither the line break nor
    // the broken UTF-8 bytes at the end are reported.
    EXPECT_EQ(MissingGlyphs("a🦄b🦄\n\xff\xe3"), "🦄");
    // Shaped, the three characters of this conjunct are one letter.
    const Typeface& hindi = Typeface::Of(Font::Devanagari);
    EXPECT_LT(hindi.Width("क्ष"), 0.7f * (hindi.Width("क") + hindi.Width("ष")));
}

TEST_F(TextLayoutTest, LinesBreakWhereEachScriptAllows) {
    // With a font size of 1 the box width counts in ems, and a full-width Japanese character takes
    // one.
    const auto lines = [](const char* text, float ems) {
        return LinesOf(LayOutText(text, {.fontSize = 1}, {ems, 0}));
    };
    EXPECT_THAT(lines("pull the pins\nnow", 4.2f), ElementsAre("pullthe", "pins", "now"));
    // Japanese breaks between words where it can, and inside one only when it is longer than the line.
    EXPECT_THAT(lines("ピンを抜こう。", 4.2f), ElementsAre("ピンを", "抜こう。"));
    // Three characters would fit, but then the full stop would begin a line, so the one before it
    // goes down with it.
    EXPECT_THAT(lines("ピンを抜こう。", 3.2f), ElementsAre("ピンを", "抜こ", "う。"));
    EXPECT_THAT(lines("かくれているよ。見つけよう！", 9.5f), ElementsAre("かくれているよ。", "見つけよう！"));
    // The digit would still fit on the first line but stays with the characters that follow it.
    EXPECT_THAT(lines("サンタの3回目", 5.5f), ElementsAre("サンタの", "3回目"));
    EXPECT_THAT(lines("赤いボタン", 3.5f), ElementsAre("赤い", "ボタン"));
    EXPECT_THAT(lines("ネコをそれぞれ", 5.5f), ElementsAre("ネコを", "それぞれ"));
    EXPECT_THAT(lines("指で持ち上げよう", 6.5f), ElementsAre("指で", "持ち上げよう"));
    EXPECT_THAT(lines("だけ、とお医者さん", 6.5f), ElementsAre("だけ、", "とお医者さん"));
    // A change of colour within a word is no place to break it.
    EXPECT_THAT(lines("go <color=red>mm</color>mm", 4), ElementsAre("go", "mmmm"));
    EXPECT_THAT(lines("mmmmmm", 3), ElementsAre("mmm", "mmm"));
    // A word that had to be cut counts as not fitting, even though its lines are narrow enough.
    EXPECT_FALSE(LayOutText("mmmmmm", {.fontSize = 1}, {3, 0}).fits);
}

TEST_F(TextLayoutTest, ShrinksNoMoreThanItMustAndAligns) {
    TextStyle style{
        .fontSize = 60, .minFontSize = 20, .align = TextAlign::Right, .verticalAlign = VerticalAlign::Top};
    const TextLayout shrunk = LayOutText("Einstellungen", style, {200, 100});
    EXPECT_TRUE(shrunk.fits);
    EXPECT_EQ(shrunk.lineCount, 1);
    // Almost the full width is used, so the size was not reduced further than needed.
    EXPECT_NEAR(shrunk.size.x, 200, 2);
    // Even at the smallest size of 20 the word is too wide for 50.
    EXPECT_FALSE(LayOutText("Einstellungen", style, {50, 100}).fits);

    const TextLayout roomy = LayOutText("OK", style, {200, 100});
    EXPECT_EQ(roomy.fontSize, 60);
    EXPECT_NEAR(roomy.end.x, 200, 0.01f);
    // Heights grow upwards from the top of the box, so the text ends 0.95 font sizes, or 57, below
    // it.
    EXPECT_NEAR(roomy.end.y, -57, 0.01f);
}

TEST_F(TextLayoutTest, TagsNestAndAnythingElseStaysText) {
    content.AddFile("art/coin.svg", "<svg width='10' height='10'/>");
    const TextStyle style{.fontSize = 40, .sprites = {Sprite::Load("coin")}};
    const TextLayout layout = LayOutText(
        "<size=80>a<color=#ff0000><size=50%>b</size></color>c</size><sprite=0><sprite=1>1<2>", style, {});
    ASSERT_EQ(layout.pieces.size(), 5u);
    EXPECT_EQ(layout.pieces[0].fontSize, 80);
    // The percentage refers to the style's 40 and not to the enclosing 80, which would give 40.
    EXPECT_EQ(layout.pieces[1].fontSize, 20);
    EXPECT_EQ(layout.pieces[1].color, Color::Hex(0xff0000));
    EXPECT_EQ(layout.pieces[2].fontSize, 80);
    // Closing the tag removes the colour again; a piece without one of its own has none set.
    EXPECT_FALSE(layout.pieces[2].color);
    EXPECT_EQ(layout.pieces[3].sprite, style.sprites[0]);
    // The style has one sprite, so index 1 leaves no piece and is listed as missing. What merely
    // looks like a tag stays text.
    EXPECT_EQ(layout.pieces[4].text, "1<2>");
    EXPECT_EQ(layout.missing, "<sprite=1>");
}

TEST_F(TextPaintTest, ALetterIsCentredInItsOutlineAndFollowsItsText) {
    Build("Camera: {}");
    const auto text = Build("WorldText: {text: I, fontSize: 6, outline: 0.1, outlineColor: '#ff0000'}")
                          ->GetComponent<WorldText>();
    const Picture picture = Capture();
    // Probing both sides at equal distances shows that the letter and its outline are centred.
    for (float side : {-1.f, 1.f}) {
        EXPECT_THAT(ColorAt(picture, {0, 1.8f * side}), LooksLike(kWhite));
        EXPECT_THAT(ColorAt(picture, {0, 2.45f * side}), LooksLike(Color::Hex(0xff0000)));
        EXPECT_THAT(ColorAt(picture, {0.8f * side, 0}), LooksLike(Color::Hex(0xff0000)));
        EXPECT_THAT(ColorAt(picture, {1.4f * side, 0}), LooksLike(kBlack));
    }
    // The hole of the O must show the background: the text is laid out anew, and the outline does
    // not fill it.
    text->text = "O";
    EXPECT_THAT(ColorAt(Capture(), {0, 0}), LooksLike(kBlack));
}

}  // namespace
}  // namespace bw
