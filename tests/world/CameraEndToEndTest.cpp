// A player builds the Woodcutter's Hut, taps it on the map to manage it, then drags and zooms
// the map.
#include <gtest/gtest.h>

#include "platform/sdl/PictureSummary.h"
#include "tests/support/GameRun.h"
#include "tests/support/PlayerScripts.h"

namespace {

TEST(CameraEndToEnd, ATapOnTheBuiltHutManagesItAndTheMapDragsAndZooms) {
    TempDir temp;
    const RunResult run = RunGame(temp, std::string(kBuildTheWoodcuttersHut) +
                                            "expect UIMenu/panelBuild shown false\n"
                                            "tap 270 760\n"  // the hut, low in the view: the camera keeps its zoom and limits
                                            "wait 0.5\n"
                                            "expect UIBuild/panelBuildingManage shown true\n"
                                            "expect UIBuild/textBuildingManageName text Woodcutter's Hut\n"
                                            "click UIBuild/buttonManageClose\n"
                                            "click UIMenu/buttonBuild\n"
                                            "wait 0.5\n"
                                            "expect UIMenu/panelBuild shown false\n"
                                            "drag 500 400 300 300\n"
                                            "scroll -20\n"
                                            "drag 100 300 500 700\n"
                                            "scroll 4\n"
                                            "wait 0.5\n"
                                            "screenshot map.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const PictureSummary picture = SummarisePicture(temp.File("map.png"));
    ASSERT_TRUE(picture.loaded);
    EXPECT_GT(picture.colours, 20) << "the map, not a blank view";
}

}  // namespace
