// A new player opens the town's resources and tools tabs in the real, headless game and follows
// a resource on the map.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/PictureSummary.h"
#include "tests/support/GameRun.h"
#include "tests/support/PlayerScripts.h"
#include "tests/support/TempDir.h"

namespace {

// Dollars takes row 0 of the resources tab, so Wood is looked up in row 1. The tools tab is opened
// after the toggle is set, and the strip is read only once the town button has been pressed, so
// the mark has to outlast both changes of screen and still show the 250 from the list.
TEST(ResourcePanelsEndToEnd, FollowingWoodFromTheResourcesTabPutsItOnTheMap) {
    TempDir temp;
    const RunResult run = RunGame(temp, kClaimTheFirstQuest +
                                            "wait 1\n"
                                            "click UITown/buttonResources\n"
                                            "wait 0.5\n"
                                            "expect UIResources/content/0/textName text Dollars\n"
                                            "expect UIResources/content/1/textName text Wood\n"
                                            "expect UIResources/content/1/textValue text 250\n"
                                            "toggle UIResources/content/1/toggle on\n"
                                            "wait 0.5\n"
                                            "screenshot shots/resources.png\n"
                                            "click UITown/buttonInstruments\n"
                                            "wait 0.5\n"
                                            "expect UIInstruments/panel shown true\n"
                                            "click UIMenu/buttonTown\n"
                                            "wait 1\n"
                                            "expect UIResourceTracked/content/0/textAmount text 250\n"
                                            "screenshot shots/map.png\n");
    // The script's own expectations run inside the game and reach this test through the exit code;
    // the output is added to show which step failed.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* shot : {"shots/resources.png", "shots/map.png"}) {
        SCOPED_TRACE(shot);
        const PictureSummary picture = SummarisePicture(temp.File(shot));
        ASSERT_TRUE(picture.loaded);
        // A blank or nearly uniform picture has few colours, so this catches a screen that was
        // saved but not drawn.
        EXPECT_GT(picture.colours, 20);
    }
}

}  // namespace
