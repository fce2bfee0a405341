/*
 * Reads markup into plain text and styled spans, fits layouts into boxes, and draws labels to
 * count their coloured pixels. The early tests call RichText, TextLayout and ShapedText directly,
 * without a scene. Those on Labels put texts on a canvas and check them through links, character
 * counts, bounds and screenshots.
 */
#include "engine/core/program.h"
#include "engine/render/rich_text.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/shaped_text.h"
#include "engine/ui/build.h"
#include "tests/support/engine/engine_test.h"

namespace Engine {
namespace {

int InkOf(const Bitmap& picture, Pixel color) {
    // Row(Height()) is one past the last row, so the count runs over the whole picture. Pixels
    // must match exactly, which leaves blended edges out.
    return static_cast<int>(std::count(picture.Row(0), picture.Row(picture.Height()), color));
}

TEST(RichTextMarkup, TagsAreReadAndAnythingElseShowsAsItStands) {
    // Markup on the left, the text it must leave on the right. A tag that cannot be read stays as
    // text, a sprite stands as a single U+FFFC, and each of the two bytes of a cut character
    // becomes its own U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"a<b>b<color=#f00>c</b>d</color><br>e", "abcd\ne"},
        {"1 < 2 > 0 <3 </b> <>", "1 < 2 > 0 <3 </b> <>"},
        {"<color=nonsense>x<size=big>", "<color=nonsense>x<size=big>"},
        {"<link=\"https://a.example/?q=1 2\"><sprite=0 color=#00a2ff>go</link>", "\uFFFCgo"},
        {"cut \xe3\x81", "cut \uFFFD\uFFFD"},
        {"<size=999999>open<", "open<"},
        {"", ""},
    };
    for (const auto& [markup, plain] : cases) {
        EXPECT_EQ(RichText::Parse(markup, 40).Plain, plain);
        TextLayout(markup, {}, {}, {100, 100}).Render(1, Colors::White, 99);
    }

    // Closing blue goes back to the red around it, not to the default, and 20 over a base of 40 is
    // a scale of 0.5 that outlasts the inner colour.
    const RichText text = RichText::Parse("<color=red>a<size=20><color=#00f>b</color>c</size></color>d", 40);
    ASSERT_EQ(text.Spans.size(), 4u);
    EXPECT_EQ(text.Spans[1].Style.Color, Colors::Blue);
    EXPECT_EQ(text.Spans[2].Style.Color, Colors::Red);
    EXPECT_EQ(text.Spans[2].Style.Scale, 0.5f);
    EXPECT_EQ(text.Spans[3].Style, RichText::Style{});
}

// A text from outside the game, such as a file's path, goes into markup as it stands, whatever tags it holds.
TEST(RichTextMarkup, AnEscapedTextShowsAsItStands) {
    for (const std::string outside : {"/home/<b>x</b>/<br><size=200%><color=#f00>now",
                                      "a <noparse>b</noparse>", "</noparse><br>", "<", "plain"}) {
        const RichText text = RichText::Parse("<b>" + RichText::Escape(outside) + "</b>", 40);
        EXPECT_EQ(text.Plain, outside);
        // Bold from the outer tag must be the whole style of each span: an inner tag that was read
        // would end it or add to it.
        EXPECT_TRUE(std::ranges::all_of(text.Spans, [](const RichText::Span& span) {
            return span.Style == RichText::Style{.Bold = true};
        })) << outside;
    }
}

TEST(TextFitting, ShrinksBeforeItBreaksAWordAndNeverBelowTheMinimum) {
    const TextLayout shrunk("Configurações", {.Size = 60, .MinSize = 20}, {}, {300, 200});
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_LE(shrunk.Size().x, 301);

    // At 50 the word is still too wide for 300 and may shrink no further, so it breaks. The first
    // layout could go down to 20 and stayed whole.
    const TextLayout broken("Configurações", {.Size = 60, .MinSize = 50}, {}, {300, 200});
    EXPECT_EQ(broken.FontSize(), 50);
    EXPECT_EQ(broken.LineCount(), 2);
    EXPECT_EQ(TextLayout("two words", {.Wrap = false}, {}, {50, 50}).LineCount(), 1);
}

// Korean keeps its words whole, but a word that no line can hold (an address, say) breaks, not run out.
TEST(TextFitting, AKoreanWordWiderThanItsBoxBreaks) {
    const std::string words =
        "이 기기에는 http://127.0.0.1:34819/base-policy/index.html?category=terms-of-service"
        "을(를) 열 수 있는 앱이 없습니다";
    for (const float smallest : {0.0f, 30.0f}) {
        const TextLayout layout(words, {.Size = 40, .MinSize = smallest}, Font::ForLanguage("ko"),
                                {600, 400});
        EXPECT_LE(layout.Size().x, 600.5f) << smallest;
        EXPECT_FALSE(layout.IsCutShort()) << smallest;
    }
}

// Below its smallest size a text wraps where its box has room for lines, and ends in an ellipsis where not.
TEST(TextFitting, WhatTheSmallestSizeCannotHoldEndsInAnEllipsis) {
    struct Case {
        TextStyle Style;
        Vec2 Box;
        int Lines;
    };
    // All three end at size 30. The tall box takes the words in three lines, the flat one has room
    // for one, and without wrapping the spare height is of no use.
    const Case cases[] = {
        {{.Size = 40, .MinSize = 30}, {200, 120}, 3},
        {{.Size = 40, .MinSize = 30}, {200, 40}, 1},
        {{.Size = 40, .MinSize = 30, .Wrap = false}, {200, 120}, 1},
    };
    const std::string words = "Snow Witch Isolde of the Frozen North";
    for (const auto& [style, box, lines] : cases) {
        const TextLayout layout(words, style, {}, box);
        EXPECT_EQ(layout.FontSize(), 30);
        EXPECT_EQ(layout.LineCount(), lines);
        EXPECT_EQ(layout.IsCutShort(), lines == 1) << lines;
        EXPECT_LE(layout.Size().x, box.x + 0.5f);
        if (box.y > 0) EXPECT_LE(layout.Size().y, box.y * 1.001f + (style.LineHeight - 1) * 30);
    }
    // A text that may not shrink is left whole.
    const TextLayout whole(words, {.Size = 40, .Wrap = false}, {}, {200, 40});
    EXPECT_GT(whole.Size().x, 200);
    EXPECT_FALSE(whole.IsCutShort());
}

TEST(TextCache, UnchangedTextIsNeitherShapedNorRenderedAgain) {
    std::shared_ptr<ShapedText> first, second;
    // The boxes differ in height alone, which must not cause a second shaping.
    ShapedText::Refresh(first, "12", {}, {100, 50});
    ShapedText::Refresh(second, "12", {}, {100, 80});
    EXPECT_EQ(first, second);
    // Addresses tell whether the picture was drawn again. With false a new scale makes do with the
    // old picture, with true it gets its own.
    const auto* picture = &first->Render(1, true, Colors::White, 9);
    EXPECT_EQ(&first->Render(0.9f, false, Colors::White, 9), picture);
    EXPECT_NE(&first->Render(0.9f, true, Colors::White, 9), picture);

    // The empty style names no font, so the text depends on the default and must be shaped again
    // when that changes.
    Font::SetDefault(Font::ForLanguage("zh_TW"));
    ShapedText::Refresh(second, "12", {}, {100, 80});
    Font::SetDefault({});
    EXPECT_NE(first, second);
}

class Labels : public Testing::EngineTest {
protected:
    Node& canvas = AddCanvas(Node::Create("root"), "canvas").GetNode();
};

TEST_F(Labels, LinksAreFoundUnderTheirWordsOnly) {
    Text& text = AddText(canvas, "text", "plain words\n<link=\"terms\">the terms</link>",
                         {.Align = Alignment::TopLeft});
    // Heights are taken down from the top at 2160: 25 falls on the first line, 75 on the second,
    // and 600 across lies past its words.
    EXPECT_EQ(text.LinkAt({50, 2160 - 75}), "terms");
    EXPECT_EQ(text.LinkAt({50, 2160 - 25}), std::nullopt);
    EXPECT_EQ(text.LinkAt({600, 2160 - 75}), std::nullopt);
}

TEST_F(Labels, VisibleCharactersCountLettersAndNotTagsOrBytes) {
    Text& text = AddText(canvas, "text", "<color=red>日本</color><color=blue>語</color>", {.Size = 300});
    // The three letters take nine bytes in UTF-8.
    EXPECT_EQ(text.CharacterCount(), 3);
    text.MaxVisibleCharacters = 2;
    const Bitmap partly = TakeScreenshot({108, 216});
    text.MaxVisibleCharacters = 3;
    const Bitmap wholly = TakeScreenshot({108, 216});
    // Equal red ink shows that hiding the third letter leaves the first two as they were.
    EXPECT_EQ(InkOf(partly, 0xffff0000), InkOf(wholly, 0xffff0000));
    EXPECT_EQ(InkOf(partly, 0xff0000ff), 0);
    EXPECT_GT(InkOf(wholly, 0xff0000ff), 0);
}

// Leaves out/seven_languages.png in the build folder, to be looked at.
TEST_F(Labels, AllSevenLanguagesWrapInsideTheirBox) {
    const std::pair<std::string, std::string> samples[] = {
        {"en",
         "Place your <color=#ffc93c>heroes</color> <sprite=0> to build a <size=130%>maze</size>, but "
         "<u>never</u> wall the monsters in!"},
        {"ja",
         "<color=#ffc93c>ヒーロー</"
         "color>を配置して迷路を作ろう。ただし、モンスターの道を完全にふさぐことはできません！"},
        {"ko",
         "<color=#ffc93c>영웅</color>을 배치해 미로를 만드세요. 단, 몬스터가 지나갈 길을 완전히 막을 수는 "
         "없습니다!"},
        {"pt",
         "Posicione seus <color=#ffc93c>heróis</color> e crie um labirinto, mas <b>não</b> bloqueie a "
         "<i>saída</i> dos monstros!"},
        {"es",
         "¡Coloca a tus <color=#ffc93c>héroes</color> y diseña un laberinto, pero no encierres jamás a los "
         "monstruos!"},
        {"zh-CN",
         "放置<color=#ffc93c>英雄</"
         "color>来建造迷宫吧。不过，不能把怪物前进的道路完全堵死，这一点请务必记住！"},
        {"zh-TW",
         "放置<color=#ffc93c>英雄</"
         "color>來建造迷宮吧。不過，不能把怪物前進的道路完全堵死，這一點請務必記住！"},
    };
    AddFill(canvas, "background", Color::Hex(0x2f7d62));
    LinearLayout& column = AddColumn(canvas, "column", 30);
    std::vector<Text*> texts;
    for (const auto& [language, words] : samples) {
        Image& box = AddFill(column.GetNode(), language, Color::Hex(0x5b4b8f));
        // Seven boxes of 270 with six gaps of 30 take 2070 of the 2160.
        box.GetRect().SetSize({960, 270});
        // The font follows the language because Japanese and both kinds of Chinese share code
        // points that are drawn in different shapes. The list of sprites serves the one that the
        // English sample names by its index, 0.
        texts.push_back(&AddText(box.GetNode(), "text", words,
                                 {.Size = 56,
                                  .Outline = {0.12f, Color::Hex(0x2b2140), 0.05f},
                                  .Font = Font::ForLanguage(language),
                                  .Sprites = {&Sprite::White()}}));
        texts.back()->GetRect().Stretch(Edges::All(20));
    }
    Testing::RunFrames();
    TakeScreenshot().SavePng(ProgramDirectory() / "../out/seven_languages.png");

    for (const Text* text : texts) {
        // A box of 960 less 20 at each side leaves 920, with 1 for rounding. A height of at least
        // two lines of 56 shows that the text did wrap.
        EXPECT_LE(text->TextBounds().Width(), 921) << text->GetText();
        EXPECT_GE(text->TextBounds().Height(), 2 * 56) << text->GetText();
    }
}

}  // namespace
}  // namespace Engine
