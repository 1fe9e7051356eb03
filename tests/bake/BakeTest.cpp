/*
 * Tests the asset baker from end to end and in parts. Most tests write small sources into a
 * sandbox, bake them into its save folder and read the products back; the expression and outline
 * tests call their functions directly and need no files. Expected numbers follow from the tiny
 * inputs, so a change to packing, mixing or template rules shows up as a changed value here.
 */
#include "bake/Bake.h"

#include <gmock/gmock.h>
#include <stb_image.h>

#include <algorithm>

#include "bake/Expression.h"
#include "bake/Files.h"
#include "bake/Sheet.h"
#include "support/Sandbox.h"

namespace bake {
namespace {

using namespace testing;

class Bake : public Test {
protected:
    void add(const std::string& path, std::string_view text) { sandbox_.addAsset(path, text); }
    bool has(const std::string& asset) const { return exists(options_.assets / asset); }

    // Fails the test on any error and returns what this run wrote, not all that exists, which lets
    // tests see what was skipped. Faulty sources go through run() directly.
    std::vector<std::string> bake() const {
        const Result result = run(options_);
        EXPECT_THAT(result.errors, IsEmpty());
        return result.written;
    }

    // A baked XML file without its indentation, and with single quotes.
    std::string baked(const std::string& asset) const {
        std::string text;
        for (const std::string& line : splitWords(readFile(options_.assets / asset), "\n")) {
            text += line.substr(line.find_first_not_of(' '));
        }
        std::ranges::replace(text, '"', '\'');
        return text;
    }

    pelmora::test::Sandbox sandbox_;
    Options options_{.content = sandbox_.assetFolder(), .assets = sandbox_.saveFolder()};
};

TEST(Expressions, GiveTheDocumentedValues) {
    const Value three(3.0);
    // Knows only n, so any other name is unknown; the cases that mention one pass only because
    // that operand is never evaluated.
    const Variables variables = [&](const std::string& name) { return name == "n" ? &three : nullptr; };
    // Text that looks like a number counts as one: '4' + n is 7 and '10' > '9' holds, while 'a' +
    // n joins. A remainder takes the sign of its left side, so -3 % 2 is -1. pick() wraps around
    // its three words: index 4 gives the second and -1 the last. Angles are in degrees. Halfway
    // from 00 to ff is 80, and from 00 to 80 it is 40.
    const std::pair<const char*, const char*> cases[] = {
        {"${1 + 2 * n} ${(1 + 2) * n} ${10 - n - 2} ${-n % 2} ${n / 2}", "7 9 5 -1 1.5"},
        {"${'a' + n} ${'4' + n} ${'f_' + pad(n, 2)} ${'}'}", "a3 7 f_03 }"},
        {"${n > 2 && n != 4} ${!n || ''} ${'a' == 'a'} ${'10' > '9'}", "1 0 1 1"},
        {"${n == 3 ? 'yes' : 1 / 0} ${0 && unknown} ${n < 1 ? 1 : n < 4 ? 2 : 3}", "yes 0 2"},
        {"${pick('a b c', 4)} ${pick('a b c', -1)} ${max(1, n, 2)} ${sin(180)} ${cos(60)}", "b c 3 0 0.5"},
        {"${mix('#000000', '#ff8000', 0.5)} ${rand(1) == rand(1)} ${rand(1) == rand(2)}", "#804000 1 0"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(interpolate(text, variables, Place::startOf("x")), expected);
}

TEST_F(Bake, ExpandsTemplates) {
    add("layouts/_kit.xml", R"(<Kit>
        <t:style name="base" a="1" b="${n}"/><t:style name="big" t:style="base" a="2" c="2"/>
        <t:macro name="Box" n="5" twice="${n * 2}"><Box t:rest="1" tag="0" w="${twice}"><t:children/></Box></t:macro>
    </Kit>)");
    add("layouts/ui/a.xml", R"(<Layout><t:include file="layouts/_kit.xml"/><t:let n="7"/>
        <t:Box name="x" tag="3" n="4"><In t:style="big" c="9"/></t:Box>
        <t:for var="i" from="2" to="1" step="-1"><t:if test="i % 2"><Odd/></t:if><t:else><Even/></t:else></t:for>
        <t:for var="s" in="p q"><t:let n="${s}${s_index}"/><W>${n}</W></t:for><End n="${n}"/>
    </Layout>)");
    // Only the layout is written: the file whose name starts with an underscore is there to be
    // included and gives no product.
    EXPECT_THAT(bake(), ElementsAre("ui/a.csb"));
    // The call's n of 4 makes twice 8, hence w. Its name matches no parameter and passes through
    // t:rest, as does tag, which replaces the macro's 0. The child inside the call still sees the
    // layout's n, so b is 7, and the style's own a of 2 beats the 1 of its base. The counting loop
    // runs down from 2 to 1, giving Even and then Odd. The n set inside the second loop ends with
    // it, so End shows 7 again.
    EXPECT_EQ(baked("ui/a.csb"),
              "<Layout><Box tag='3' w='8' name='x'><In a='2' b='7' c='9'/></Box>"
              "<Even/><Odd/><W>p0</W><W>q1</W><End n='7'/></Layout>");
}

TEST_F(Bake, MergesTablesAndCanScrambleThem) {
    add("config/T/b.xml", "<T><G t:merge='1' k='1'><B/></G><G t:merge='1' k='2'/></T>");
    add("config/T/a.xml", "<T><G k='1' t:merge='1'><A/></G></T>");
    add("config/U.xml", "<U/>");
    bake();
    // A comes before B although b.xml was added first, so the sources are joined in the order of
    // their names. Groups with equal k become one, and the merge mark itself is not written.
    EXPECT_EQ(baked("config/T.xml"), "<T><G k='1'><A/><B/></G><G k='2'/></T>");

    // With an alphabet set, the table is written in scrambled form under a longer name, and the
    // plain file from the bake before must disappear.
    options_.scrambleAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/";
    bake();
    EXPECT_EQ(baked("config/U.xml.miwen"), "pfuVpGO=");
    EXPECT_FALSE(has("config/U.xml"));
}

TEST_F(Bake, PacksTrimmedFramesWithStraightAlphaAndExtrudedEdges) {
    add("art/a.svg", R"(<svg sheet="s"><style>.r { fill: red; opacity: 0.2 }</style>
        <frame name="full" size="4,4"><rect class="r" width="4" height="4"/></frame></svg>)");
    add("art/b.svg", R"(<svg sheet="s" density="2">
        <frame name="dot" box="-10,-10,20,20"><rect x="-5" width="2" height="3"/></frame></svg>)");
    bake();
    const std::string list = baked("s.plist");
    // The rectangle covers x 5 to 7 and y 10 to 13 of its box, which at density 2 is texels 10 to
    // 14 and 20 to 26. One texel of border on each side makes that 6 by 8, starting at 9,19, in a
    // frame of 40 by 40.
    EXPECT_THAT(list, HasSubstr(",6,8</string><key>offset</key><string>9,19</string><key>size</key><string>40,40<"));

    // Splitting at the brackets and commas leaves the frame's x and y as the two words after
    // "string".
    const auto at = splitWords(list.substr(list.find("<key>full<")), "<>,");
    const auto rect = std::ranges::find(at, "string") + 1;
    int width = 0, height = 0;
    uint8_t* pixels = stbi_load((options_.assets / "s.png").c_str(), &width, &height, nullptr, 4);
    // The texel one step left of and above the frame's corner, at four bytes a texel.
    const uint8_t* outsideCorner = pixels + 4 * ((std::stoi(rect[1]) - 1) * width + std::stoi(rect[0]) - 1);
    // The border repeats the frame's edge colour. Opacity 0.2 gives alpha 0.2 * 255 = 51, and red
    // stays 255 because the colour is not multiplied by alpha.
    EXPECT_THAT(std::vector(outsideCorner, outsideCorner + 4), ElementsAre(255, 0, 0, 51));
    stbi_image_free(pixels);
}

// Every texel that shows lies in exactly one part, and a solid part and its edge of one texel are wholly opaque.
// Runs of cells merge where the rectangle around them costs less to draw, which it does sooner where a texel is
// smaller on the screen.
TEST(Outlines, CoverWhatShowsOnceAndCallSolidOnlyWhatIsOpaque) {
    const auto svg = [](int side, const std::string& shapes) {
        return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{0}'>{1}</svg>", side, shapes);
    };
    struct Case {
        std::string shapes;
        int side;
        size_t solid, seen;  // parts of each kind; 0 and 0 when the whole rectangle is drawn
        double density = 1;  // texels to a pixel of the window
    };
    // The last two cases are the same ring: at density 2 its parts drop from 16 to 12, since
    // smaller texels make it cheaper to take in some clear ones.
    const Case cases[] = {
        {"<rect width='64' height='64'/>", 64, 1, 0},
        {"<rect width='64' height='64' opacity='0.5'/>", 64, 0, 0},  // nothing clear to leave out
        {"<rect width='20' height='20'/>", 20, 0, 0},                // too small to be worth cutting
        {"<rect width='24' height='64'/>", 64, 0, 1},                // half clear, too narrow for a body
        {"<circle cx='48' cy='48' r='47'/>", 96, 1, 4},
        {"<rect y='40' width='96' height='56'/><circle cx='48' cy='40' r='30' opacity='0.7'/>", 96, 1, 2},
        {"<circle cx='96' cy='96' r='90' fill='none' stroke='black' stroke-width='6'/>", 192, 0, 16},
        {"<circle cx='96' cy='96' r='90' fill='none' stroke='black' stroke-width='6'/>", 192, 0, 12, 2},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(fmt::format("{} at density {}", shape.shapes, shape.density));
        const Bitmap pixels =
            Bitmap::render(svg(shape.side, shape.shapes), shape.side, shape.side, Place::startOf("x"));
        const Outline outline = outlineOf(pixels, shape.density);
        EXPECT_EQ(outline.solid.size(), shape.solid);
        EXPECT_EQ(outline.seen.size(), shape.seen);
        // Without parts the whole rectangle is drawn, so there is no division to check.
        if (outline.solid.empty() && outline.seen.empty()) continue;

        // Counts for each texel how many parts contain it.
        std::vector<int> covers(static_cast<size_t>(shape.side) * shape.side);
        for (const auto* parts : {&outline.solid, &outline.seen}) {
            for (const PixelRect& part : *parts) {
                for (int y = part.y; y < part.y + part.height; ++y) {
                    for (int x = part.x; x < part.x + part.width; ++x) ++covers[y * shape.side + x];
                }
            }
        }
        for (const PixelRect& part : outline.solid) {
            // Looks one texel beyond the part on every side, but not outside the picture: a part
            // over rows 10 to 19 is checked from 9 to 20. Smooth sampling at the part's border can
            // read those neighbours, and a clear one would let the background through.
            for (int y = std::max(part.y - 1, 0); y < std::min(part.y + part.height + 1, shape.side); ++y) {
                for (int x = std::max(part.x - 1, 0); x < std::min(part.x + part.width + 1, shape.side); ++x) {
                    ASSERT_EQ(pixels.alphaAt(x, y), 255) << x << "," << y;
                }
            }
        }
        for (int y = 0; y < shape.side; ++y) {
            for (int x = 0; x < shape.side; ++x) {
                // A half-clear texel in two parts would be blended twice and look too dark or too
                // strong. Clear texels may lie in a part or in none.
                ASSERT_LE(covers[y * shape.side + x], 1) << x << "," << y;
                if (pixels.alphaAt(x, y) != 0) {
                    ASSERT_EQ(covers[y * shape.side + x], 1) << x << "," << y;
                }
            }
        }
    }
}

TEST_F(Bake, LaysALoopsTailOverItsStartAndNormalisesIt) {
    // The tone starts at 1.1 s in a loop of one second, so it has to wrap round to 0.1 s. Its gain
    // of -30 must not matter, as the peak decides the final level.
    add("sound/a.xml", R"(<Sounds><Sound name="a" loop="1" peak="-6">
        <Synth at="1.1" gain="-30">synth 0.3 sine 440 fade t 0.05 0.3 0.05</Synth></Sound></Sounds>)");
    bake();
    const std::string decoded = options_.assets / "a.raw";
    // One channel of signed bytes makes each character of the file one sample, so an offset
    // divided by 44100 is a time in seconds.
    ASSERT_EQ(std::system(fmt::format("sox '{}/mp3/a.mp3' -t s8 -c 1 '{}'", options_.assets.string(), decoded).c_str()),
              0);
    const std::string samples = readFile(decoded);
    // The cast is needed because plain char may be unsigned, and negative samples would then count
    // as the loudest.
    const auto loudest = std::ranges::max_element(samples, {}, [](char c) { return static_cast<int8_t>(c); });
    EXPECT_NEAR(samples.size() / 44100.0, 1, 0.07);  // this decoder keeps the encoder's padding
    // The wrapped tone lasts from 0.1 to 0.4 s, which is exactly this range.
    EXPECT_NEAR((loudest - samples.begin()) / 44100.0, 0.25, 0.15);
    // A peak of -6 dB is about half of full scale: 127 * 0.5 is close to 64.
    EXPECT_NEAR(*loudest, 64, 4);
}

TEST_F(Bake, RedoesOnlyWhatChangedAndRemovesWhatIsStale) {
    add("art/_size.svg", "<svg><t:let side='2'/></svg>");
    add("art/a.svg", "<svg><t:include file='./_size.svg'/><frame name='p/a.jpg' size='${side}'/></svg>");
    add("layouts/b.xml", "<Layouts><Layout file='b.csb'/></Layouts>");
    EXPECT_THAT(bake(), SizeIs(2));
    EXPECT_THAT(bake(), IsEmpty());

    // Only the included file changes, so the picture is redone because of what it includes, while
    // the layout is left alone.
    add("art/_size.svg", "<svg><t:let side='3'/></svg>");
    EXPECT_THAT(bake(), ElementsAre("p/a.jpg"));
    // A product that has vanished is made again although its source is the same.
    remove(options_.assets / "b.csb");
    EXPECT_THAT(bake(), ElementsAre("b.csb"));

    remove(options_.content / "art/a.svg");
    bake();
    // The picture was the only file in this folder, so the folder must go along with it.
    EXPECT_FALSE(has("p"));
}

TEST_F(Bake, NamesTheFileAndLineOfEachFault) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"layouts/a.xml", "<Layout>\n<A b=></Layout>", "malformed"},
        {"layouts/a.xml", "<Layout>\n<A b='${nope}'/></Layout>", "unknown variable 'nope'"},
        {"layouts/a.xml", "<Layout>\n<A b='${1 / 0}'/></Layout>", "no finite result"},
        {"layouts/a.xml", "<Layout>\n<t:Nope/></Layout>", "unknown macro 'Nope'"},
        {"layouts/a.xml", "<Layout>\n<A t:style='nope'/></Layout>", "unknown style 'nope'"},
        {"layouts/a.xml", "<Layout><t:macro name='M'/>\n<t:M w='1'/></Layout>", "no parameter 'w'"},
        {"layouts/a.xml", "<Layout>\n<t:include file='./a.xml'/></Layout>", "without end"},
        {"layouts/a.xml", "<Layouts>\n<Layout file='../a.csb'/></Layouts>", "not a path inside"},
        {"layouts/a.xml", "<Layouts><Layout file='a'/>\n<Layout file='a'/></Layouts>", "already made"},
        {"art/a.svg", "<svg sheet='s'><frame name='f' size='1'/>\n<frame name='f' size='1'/></svg>", "already drawn"},
        {"art/a.svg", "<svg sheet='s'>\n<frame name='f' size='5000,1'/></svg>", "longer than 4096"},
        {"sound/a.xml", "<Sounds>\n<Sound name='a'><Synth>synth sine 9</Synth></Sound></Sounds>", "not a number"},
        {"sound/a.xml", "<Sounds>\n<Sound name='a'><Synth>synth 1 nope</Synth></Sound></Sounds>", "sox failed"},
        {"sound/a.xml", "<Sounds>\n<Sound name='a'><Score>X:1\nM:4/4\nK:C\nC8|C7|C8|</Score></Sound></Sounds>",
         "faulty"},
        {"config/ResourcesConfig/a.xml", "<R><A Key='k'/>\n<B Key='k'/></R>", "already given"},
    };
    for (const auto& [file, text, message] : cases) {
        add(file, text);
        // Matches a list of exactly one error, so a fault that sets off further messages fails as
        // well.
        const auto told = ElementsAre(AllOf(HasSubstr(file + std::string(":2: error")), HasSubstr(message)));
        EXPECT_THAT(run(options_).errors, told);
        EXPECT_THAT(run(options_).errors, told) << "a failed bake must not count as done";
        // Several cases reuse a file name and others do not, so each source is removed before its
        // fault can add to the errors of the next case.
        remove(options_.content / file);
    }
}

}  // namespace
}  // namespace bake
