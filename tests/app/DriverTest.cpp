// The driver is what the play tests trust, so it must fail when it should.
#include <gmock/gmock.h>

#include "Process.h"
#include "support/Sandbox.h"

namespace pelmora::test {
namespace {

using testing::HasSubstr;

// Runs each script in a fresh driver process. play() returns the exit status and replaces
// `output`, so a test must check the output of one run before it starts the next.
class DriverTest : public testing::Test {
protected:
    // Plays the script with a small layout on the screen, so that its own lines count from 2.
    int play(const std::string& script) {
        // Three texts share the name label, so a search must choose among one beneath, one on top
        // and one hidden. The list's content is ten times as high as the list itself, which leaves
        // its button out of view until the list scrolls.
        sandbox.addAsset("sample.csb", R"(<Layout>
            <Node name="under"><Text name="label" text="below"/></Node>
            <Node name="over" tag="7"><Text name="label" text="on top"/></Node>
            <Text name="label" text="hidden" visible="0"/>
            <ScrollView name="list" size="100,100" inner="100,1000">
                <Button name="last" at="50,50" size="80,40"/>
            </ScrollView>
        </Layout>)");
        sandbox.addAsset("script.play", "layout " + sandbox.assetFolder() + "/sample.csb\n" + script);
        Process driver("pelmora-drive " + sandbox.assetFolder() + "/script.play");
        const int status = driver.finish();
        output = driver.output();
        return status;
    }

    Sandbox sandbox;
    std::string output;
};

TEST_F(DriverTest, FindsTheTopmostVisibleNodeAndScrollsToWhatItTaps) {
    EXPECT_EQ(
        play("expect label on top\n# a comment\n\nexpect under/label below\nexpect #7/label on top\ntap last\ntree"), 0)
        << output;
    // The tree is printed after the tap, so this is the button's place once the list has scrolled;
    // 80x40 is its size from the layout.
    EXPECT_THAT(output, HasSubstr("last [578,350 80x40]"));
}

TEST_F(DriverTest, TheFirstFailureNamesItsLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"expect label below", "shows \"on top\""},
        {"tap nobody", "nobody is not visible"},
        {"gone label 3", "still visible"},
        {"frames many", "not a whole number"},
        {"drag list 5", "usage: drag"},
        {"key Nonsense 1", "no key"},
        {"dance", "no command"},
        {"layout absent.csb", "absent.csb"},
        {"outfit 1 40 5 10", "no pieces of quality 5"},
    };
    for (const auto& [line, reason] : cases) {
        // Each faulty line is the script's second, after the layout line, hence the :2: below. The
        // clock command that follows it would print a date, so the missing 2025 shows that the
        // script stopped at the failure.
        EXPECT_EQ(play(std::string(line) + "\nclock\n"), 1) << line;
        EXPECT_THAT(output, testing::AllOf(HasSubstr(std::string(":2: ") + line), HasSubstr(reason)));
        EXPECT_THAT(output, testing::Not(HasSubstr("2025")));
    }
}

// The layout stands at the window's centre, and holds one case.
TEST_F(DriverTest, OverlapsFindsTheTextsThatThePlayerCannotRead) {
    // A null finding means that nothing may be reported. In the first case "one" spans x 462 to
    // 497 and "two" starts at 481, so they collide. Hidden text, text in a node of no opacity,
    // text behind an opaque layer and a clipped edge are not reported, nor is the same word set
    // twice two pixels apart, as a shadow is; a translucent layer does not excuse a collision. The
    // last text ends at 527 + 166 = 693, past its frame's right edge at 330 + 300 = 630.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Text text="one" at="0,0"/><Text text="two" at="20,5"/>)",
         "\"two\" [481,318 37x15] covers - \"one\" [462,313 35x12]"},
        {R"(<Text text="one" at="0,0"/><Text text="two" at="20,5" visible="0"/>)", nullptr},
        {R"(<Text text="one" at="0,0"/><Node opacity="0"><Text text="two" at="20,5"/></Node>)", nullptr},
        {R"(<Text text="one" at="0,0"/><Text text="two" at="0,22"/>)", nullptr},
        {R"(<Text text="word" at="0,0"/><Text text="word" at="2,-2"/>)", nullptr},
        {R"(<Text text="wide" size="300,100" align="centre" valign="centre" at="0,0"/><Text text="x" at="-100,0"/>)",
         nullptr},
        {R"(<Text text="one" at="0,0"/><ColorLayer size="200,200" at="-100,-100"/><Text text="two" at="20,5"/>)",
         nullptr},
        {R"(<Text text="one" at="0,0"/><ColorLayer color="#00000040" size="200,200" at="-100,-100"/>
            <Text text="two" at="20,5"/>)",
         "covers"},
        {R"(<Text text="edge" at="-478,0"/>)", "\"edge\" [-21,309 46x20] runs past the window"},
        {R"(<Widget clip="1" size="100,100" at="-480,0"><Text text="edge" at="0,50"/></Widget>)", nullptr},
        {R"(<Image image="ui_panel.png" slice="62" size="300,200">
                <Image image="ui_title.png" slice="64,0,64,0" size="200,72" at="150,200">
                    <Text text="Title" at="100,39"/>
                </Image>
                <Text text="inside" at="150,100"/>
            </Image>)",
         nullptr},
        {R"(<Image image="ui_panel.png" slice="62" size="300,200"><Text text="far too long for it" at="280,100"/>
            </Image>)",
         "\"far too long for it\" [527,309 166x20] runs past its frame [330,220 300x200]"},
    };
    for (const auto& [nodes, finding] : cases) {
        sandbox.addAsset("case.csb",
                         std::string(R"(<Layout><Sheet file="ui/ui_public.plist"/>)") + nodes + "</Layout>");
        sandbox.addAsset("case.play", "layout " + sandbox.assetFolder() + "/case.csb\noverlaps\n");
        // The window's size is fixed because the findings are in its pixels. Its centre is at x
        // 480, so the text at -478 is centred on 2 and, being 46 wide, starts at -21.
        Process driver("pelmora-drive --window 960x640 " + sandbox.assetFolder() + "/case.play");
        EXPECT_EQ(driver.finish(), finding ? 1 : 0) << nodes << "\n" << driver.output();
        if (finding) {
            EXPECT_THAT(driver.output(), HasSubstr(finding)) << nodes;
        }
    }
}

TEST_F(DriverTest, ARestartKeepsTheScriptsPlaceTheClockAndWhatIsAllowed) {
    EXPECT_EQ(play("allow absent.csb\nclock set 2030-01-31 23:00\nframes 80\nclock advance 2h\nrestart\n"
                   "gone under 0\nclock\nlayout absent.csb\nlayout other.csb\n"),
              1);
    EXPECT_THAT(output, testing::AllOf(HasSubstr("2030-02-01 01:00:02"), HasSubstr(":10: layout other.csb")));
}

TEST_F(DriverTest, TheSeedAloneDecidesABattle) {
    sandbox.addAsset("battle.play", "home\noutfit 1 9 0 3\nbattle 1 1 8\nfight 1500\nfighters\n");
    // Each call is a new process with the same script, so the seed is the only thing that differs
    // between runs, and the whole output can be compared.
    const auto fightWith = [&](const std::string& seed) {
        Process driver("pelmora-drive --seed " + seed + " " + sandbox.assetFolder() + "/battle.play");
        EXPECT_EQ(driver.finish(), 0) << driver.output();
        return driver.output();
    };
    const std::string first = fightWith("7");
    EXPECT_EQ(fightWith("7"), first);
    EXPECT_NE(fightWith("8"), first);
}

}  // namespace
}  // namespace pelmora::test
