// Commands that look at the screen.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/core/strings.h"
#include "engine/render/rasterizer.h"
#include "engine/render/scene_drawing.h"
#include "engine/ui/text.h"
#include "game/ui/kit/theme.h"
#include "tests/drive/commands.h"
#include "tests/drive/screen_query.h"

namespace Drive {
namespace {

using namespace Engine;

constexpr double DefaultTimeout = 10;

void Until(Driver& driver, const Arguments& words) {
    const auto shows = [&] { return !FindVisible(words[0]).empty(); };
    if (!driver.RunUntil(shows, words.Number(1, DefaultTimeout))) Fail("it did not appear");
}

void Gone(Driver& driver, const Arguments& words) {
    const auto hidden = [&] { return FindVisible(words[0]).empty(); };
    if (!driver.RunUntil(hidden, words.Number(1, DefaultTimeout))) Fail("it is still visible");
}

void ExpectText(Driver& driver, const Arguments& words, bool whole) {
    std::vector<std::string> texts;
    const auto reads = [&] {
        texts.clear();
        for (const Node* node : FindVisible(words[0])) texts.push_back(TextOf(*node).value_or(""));
        return std::ranges::any_of(texts, [&](const std::string& text) {
            return whole ? text == words[1] : Contains(text, words[1]);
        });
    };
    if (driver.RunUntil(reads, words.Number(2, 0))) return;
    Fail(texts.empty() ? "it is not visible" : "it reads \"" + Join(texts, "\", \"") + "\"");
}

void Tree(Driver&, const Arguments& words) {
    const std::span<Node* const> top = Node::TopLevel();
    for (const Node* root : words.Count() > 0 ? FindVisible(words[0]) : std::vector(top.begin(), top.end())) {
        fmt::print("{}", DescribeTree(*root));
    }
    std::fflush(stdout);
}

void Shot(Driver&, const Arguments& words) {
    const auto width = static_cast<int>(std::clamp(words.Number(1, Screen::Width / 2), 16.0, 4096.0));
    TakeScreenshot({width, width * Screen::Height / Screen::Width}).SavePng(words[0]);
}

std::string Describe(const Rect& area) {
    return fmt::format("[{:.0f},{:.0f} {:.0f}x{:.0f}]", area.Min.x, area.Min.y, area.Width(), area.Height());
}

// Whether a line of these words may break between any two letters, as it does in Chinese, Japanese and
// Korean: their letters take three bytes in UTF-8, where Latin letters take one or two.
bool BreaksAnywhere(const std::string& words) {
    return std::ranges::any_of(words, [](char byte) { return static_cast<unsigned char>(byte) >= 0xe0; });
}

int WordCount(const std::string& words) {
    std::istringstream stream(words);
    return static_cast<int>(std::distance(std::istream_iterator<std::string>(stream), {}));
}

// Why a label is hard to read, or nothing: letters below `smallest` (or its own size, where that is less),
// lines outside its box, a word of a Latin script broken across lines, or words left out behind an ellipsis.
std::optional<std::string> Unreadable(const Text& text, float smallest) {
    const float least = std::min(smallest, text.Style->Size);
    const std::string words = TextOf(text.GetNode()).value_or("");
    if (text.FittedSize() < least * 0.999f)
        return fmt::format("\"{}\" is drawn at {:.1f}, below {:.1f}", words, text.FittedSize(), least);
    if (!BreaksAnywhere(words) && text.LineCount() > WordCount(words))
        return fmt::format("\"{}\" breaks inside a word, on {} lines", words, text.LineCount());
    if (text.IsCutShort()) return fmt::format("\"{}\" is cut short", words);
    const Vec2 lines = text.TextBounds().Size();
    const Vec2 box = text.Box().Size();
    // The blank above the first line and below the last may stick out.
    const float blank = std::max(text.Style->LineHeight - 1, 0.0f) * text.FittedSize();
    if (lines.x > box.x + 1 || lines.y - blank > box.y + 1)
        return fmt::format("\"{}\" takes {:.0f}x{:.0f} of a box of {:.0f}x{:.0f}", words, lines.x, lines.y,
                           box.x, box.y);
    return std::nullopt;
}

void CollectUnreadable(const Node& node, float smallest, std::vector<std::string>& faults) {
    if (!IsVisible(node)) return;
    const Text* text = node.Get<Text>();
    if (text && !text->GetText().empty()) {
        if (const auto fault = Unreadable(*text, smallest)) faults.push_back(node.Path() + ": " + *fault);
    }
    for (const Node* child : node.Children()) CollectUnreadable(*child, smallest, faults);
}

void Readable(Driver&, const Arguments& words) {
    const auto smallest = static_cast<float>(words.Number(1, Brackmoor::Game::Theme::SmallestText));
    const std::vector<Node*> roots = FindVisible(words[0]);
    if (roots.empty()) Fail("it is not visible");
    std::vector<std::string> faults;
    for (const Node* root : roots) CollectUnreadable(*root, smallest, faults);
    if (!faults.empty()) Fail(Join(faults, "; "));
}

// The letters of each text found keep MARGIN from the left and right sides of the node they sit on, such as
// a name on its card, whose frame they would otherwise touch.
void Inside(Driver&, const Arguments& words) {
    const std::vector<Node*> texts = FindVisible(words[0]);
    if (texts.empty()) Fail("it is not visible");
    const auto margin = static_cast<float>(words.Number(1));
    std::vector<std::string> faults;
    for (const Node* node : texts) {
        if (!node->Parent()) Fail(node->Path() + " sits on nothing");
        const Rect letters = DrawnRect(*node);
        const Rect card = DrawnRect(*node->Parent());
        if (letters.Min.x < card.Min.x + margin || letters.Max.x > card.Max.x - margin) {
            faults.push_back(fmt::format("{} \"{}\" {} comes within {:.0f} of the sides of {}", node->Path(),
                                         TextOf(*node).value_or(""), Describe(letters), margin,
                                         Describe(card)));
        }
    }
    if (!faults.empty()) Fail(Join(faults, "; "));
}

Node& FirstVisible(const std::string& path) {
    const std::vector<Node*> found = FindVisible(path);
    if (found.empty()) Fail(path + " is not visible");
    return *found.front();
}

float SideOf(const Rect& area, const std::string& side) {
    if (side == "top") return area.Max.y;
    if (side == "bottom") return area.Min.y;
    if (side == "left") return area.Min.x;
    if (side == "right") return area.Max.x;
    Fail("say top, bottom, left or right");
}

// The same side of two nodes' drawn areas lie at most MOST apart.
void Gap(Driver&, const Arguments& words) {
    const Rect one = DrawnRect(FirstVisible(words[0])), other = DrawnRect(FirstVisible(words[1]));
    const float distance = std::abs(SideOf(one, words[2]) - SideOf(other, words[2]));
    if (distance > words.Number(3)) {
        Fail(fmt::format("their {} sides lie {:.0f} apart: {} and {}", words[2], distance, Describe(one),
                         Describe(other)));
    }
}

// Neither covers any part of the other.
void Apart(Driver&, const Arguments& words) {
    const Rect one = DrawnRect(FirstVisible(words[0])), other = DrawnRect(FirstVisible(words[1]));
    if (one.Overlaps(other)) Fail(fmt::format("they overlap: {} and {}", Describe(one), Describe(other)));
}

void CollectTexts(Node& node, std::vector<TextRenderer*>& texts) {
    if (!IsVisible(node)) return;
    auto* text = node.Get<TextRenderer>();
    if (text && !text->GetText().empty()) texts.push_back(text);
    for (Node* child : node.Children()) CollectTexts(*child, texts);
}

// Calls `visit(row, x)` for each pixel of the picture within `area` (screen units).
template <class Visit>
void ForEachPixelWithin(const Bitmap& picture, const Rect& area, Visit visit) {
    const Vec2 scale = Vec2(picture.Size()) / Screen::Size;
    const Vec2Int low = glm::max(Vec2Int(glm::ceil(area.Min * scale)), Vec2Int(0));
    const Vec2Int high = glm::min(Vec2Int(glm::floor(area.Max * scale)), picture.Size());
    for (int y = low.y; y < high.y; ++y) {
        // Rows run from the top down, the screen's y from the bottom up.
        const int row = picture.Size().y - 1 - y;
        for (int x = low.x; x < high.x; ++x) visit(row, x);
    }
}

// The largest difference in any channel between pixels of `area` (screen units) of the picture.
int SpreadWithin(const Bitmap& picture, const Rect& area) {
    std::array lowest{255, 255, 255}, highest{0, 0, 0};
    ForEachPixelWithin(picture, area, [&](int row, int x) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const int value = static_cast<int>((picture.Row(row)[x] >> (8 * channel)) & 0xff);
            lowest[channel] = std::min(lowest[channel], value);
            highest[channel] = std::max(highest[channel], value);
        }
    });
    int spread = 0;
    for (std::size_t channel = 0; channel < 3; ++channel)
        spread = std::max(spread, highest[channel] - lowest[channel]);
    return spread;
}

std::vector<TextRenderer*> TextsOf(const std::string& path) {
    std::vector<TextRenderer*> texts;
    for (Node* root : FindVisible(path)) CollectTexts(*root, texts);
    if (texts.empty()) Fail("it shows no text");
    return texts;
}

// The screen as it would be without these texts.
Bitmap ShotWithout(const std::vector<TextRenderer*>& texts) {
    std::vector<Color> colours;
    for (TextRenderer* text : texts) {
        colours.push_back(text->Color);
        text->Color = text->Color->WithAlpha(0);
    }
    Bitmap picture = TakeScreenshot();
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->Color = colours[i];
    return picture;
}

// Behind the words of the node's texts lies one plain colour: nothing of what is beneath shows through.
void PlainBehind(Driver&, const Arguments& words) {
    const std::vector<TextRenderer*> texts = TextsOf(words[0]);
    const Bitmap picture = ShotWithout(texts);
    const int most = static_cast<int>(words.Number(1, 8));
    for (const TextRenderer* text : texts) {
        const Rect area = DrawnRect(text->GetNode());
        const int spread = SpreadWithin(picture, area);
        if (spread > most) {
            Fail(fmt::format("behind {} {} the colours differ by {}", text->GetNode().Path(), Describe(area),
                             spread));
        }
    }
}

// The node's texts show on the screen: nothing drawn in front of them hides them.
void InSight(Driver&, const Arguments& words) {
    const std::vector<TextRenderer*> texts = TextsOf(words[0]);
    const Bitmap shown = TakeScreenshot(), hidden = ShotWithout(texts);
    for (const TextRenderer* text : texts) {
        bool seen = false;
        ForEachPixelWithin(shown, DrawnRect(text->GetNode()),
                           [&](int row, int x) { seen = seen || shown.Row(row)[x] != hidden.Row(row)[x]; });
        if (!seen) Fail(text->GetNode().Path() + " is hidden by what is drawn in front of it");
    }
}

// Draws each frame as a window does, leaving out one whose list would show what is shown already and drawing
// only the part of it that changed, and once more whole. The two pictures must be the same in every frame,
// and a view that would have been drawn from the frame before must give the quads that its walk gives.
class FrameComparison {
public:
    explicit FrameComparison(int width) : size(width, width * Screen::Height / Screen::Width) {
        list.WaitsForPictures = false;
        list.ChecksViews = true;
    }

    void Check() {
        ++frames;
        DrawScene(list, size);
        Rasterize(list, everyFrame);
        const std::vector<Rect> changed = list.ChangedSinceShown();
        if (!changed.empty()) {
            if (shown.Size() != size) shown = Bitmap(size);
            Rasterize(list, shown, changed);
            for (const Rect& part : changed) drawnPixels += static_cast<double>(part.Width() * part.Height());
            list.MarkShown();
            ++drawn;
        }
        if (const std::optional<Vec2Int> at = FirstDifference(everyFrame, shown)) {
            Fail(fmt::format(
                "frame {} was left out, but its pixel at {},{} is {:08x} where the window shows {:08x}",
                frames, at->x, at->y, everyFrame.At(at->x, at->y), shown.At(at->x, at->y)));
        }
    }

    int Frames() const { return frames; }
    int Drawn() const { return drawn; }
    // Of the pixels of the frames drawn.
    double DrawnShare() const { return drawn > 0 ? drawnPixels / drawn / size.x / size.y : 0; }

private:
    static std::optional<Vec2Int> FirstDifference(const Bitmap& one, const Bitmap& other) {
        for (int y = 0; y < one.Height(); ++y) {
            const Pixel* row = one.Row(y);
            const Pixel* differing = std::mismatch(row, row + one.Width(), other.Row(y)).first;
            if (differing != row + one.Width()) return Vec2Int(differing - row, y);
        }
        return std::nullopt;
    }

    Vec2Int size;
    DrawList list;
    Bitmap everyFrame, shown;
    int frames = 0, drawn = 0;
    double drawnPixels = 0;
};

// The comparison of this process; a restart begins without one.
std::unique_ptr<FrameComparison>& TheComparison() {
    static std::unique_ptr<FrameComparison> comparison;
    return comparison;
}

void CompareFrames(Driver& driver, const Arguments& words) {
    if (words[0] != "on" && words[0] != "off") Fail("expected on or off");
    std::unique_ptr<FrameComparison>& comparison = TheComparison();
    if (words[0] == "on") {
        const auto width = static_cast<int>(std::clamp(words.Number(1, Screen::Width / 4), 16.0, 4096.0));
        comparison = std::make_unique<FrameComparison>(width);
        driver.AfterEachFrame = [] { TheComparison()->Check(); };
        return;
    }
    if (!comparison) Fail("the frames are not being compared");
    driver.AfterEachFrame = nullptr;
    const std::unique_ptr<FrameComparison> ended = std::move(comparison);
    fmt::print("{} of {} frames were drawn, {:.0f} % of their pixels.\n", ended->Drawn(), ended->Frames(),
               ended->DrawnShare() * 100);
    std::fflush(stdout);
    if (ended->Drawn() == ended->Frames()) Fail("every frame was drawn, so none was left out to compare");
}

}  // namespace

void AddScreenCommands(Driver& driver) {
    driver.AddCommand("until NODE [SECONDS]", Until);
    driver.AddCommand("gone NODE [SECONDS]", Gone);
    driver.AddCommand("expect NODE TEXT [SECONDS]",
                      [](Driver& driver, const Arguments& words) { ExpectText(driver, words, true); });
    driver.AddCommand("contains NODE TEXT [SECONDS]",
                      [](Driver& driver, const Arguments& words) { ExpectText(driver, words, false); });
    driver.AddCommand("tree [NODE]", Tree);
    driver.AddCommand("shot FILE [WIDTH]", Shot);
    driver.AddCommand("readable NODE [SIZE]", Readable);
    driver.AddCommand("inside NODE MARGIN", Inside);
    driver.AddCommand("plain-behind NODE [SPREAD]", PlainBehind);
    driver.AddCommand("in-sight NODE", InSight);
    driver.AddCommand("gap NODE OTHER top|bottom|left|right MOST", Gap);
    driver.AddCommand("apart NODE OTHER", Apart);
    driver.AddCommand("compare-frames on|off [WIDTH]", CompareFrames);
}

}  // namespace Drive
