// A new player builds the Woodcutter's Hut, puts carriers on it from its manage panel and sees
// the wood reach the town's stock.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "platform/sdl/PictureSummary.h"
#include "tests/support/GameRun.h"
#include "tests/support/PlayerScripts.h"

namespace {

// Gives -1 when the dump has no Wood entry. In the later dump that can never exceed a stock of
// zero or more, so the comparison at the end fails.
int64_t WoodIn(const nlohmann::json& state) {
    for (const nlohmann::json& entry : state["resources"])
        if (entry["name"] == "Wood") return entry["amount"].get<int64_t>();
    return -1;
}

// Everything happens in one run. The shared script first builds the hut, then the panel is opened
// and the first dump is taken before the slider moves, so it shows the stock without carriers. The
// name check proves that the first list entry is the hut, and the 4 workers are there before any
// carrier is set. The long wait gives the 3 carriers time to deliver.
TEST(ManageWorkersEndToEnd, CarriersSetInTheManagePanelBringTheWoodToTown) {
    TempDir temp;
    const RunResult run = RunGame(temp, std::string(kBuildTheWoodcuttersHut) +
                                            "click UIMenu/buttonBuild\n"
                                            "wait 0.5\n"
                                            "click UIBuild/content/0/button\n"
                                            "wait 0.5\n"
                                            "click UIBuild/buttonInfoManage\n"
                                            "wait 0.5\n"
                                            "expect UIBuild/textBuildingManageName text Woodcutter's Hut\n"
                                            "expect UIBuild/textWorkersValue text 4\n"
                                            "dump before.json\n"
                                            "slide UIBuild/sliderTransportation 3\n"
                                            "wait 0.5\n"
                                            "expect UIBuild/textTransportationValue text 3\n"
                                            "screenshot manage.png\n"
                                            "wait 150\n"
                                            "dump after.json\n");
    // Has to stop the test: after a failed script the picture and dumps may not exist, and the
    // parse calls below throw on unreadable text.
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const PictureSummary picture = SummarisePicture(temp.File("manage.png"));
    ASSERT_TRUE(picture.loaded);
    EXPECT_GT(picture.colours, 20);
    const nlohmann::json before = nlohmann::json::parse(TempDir::ReadBytes(temp.File("before.json")));
    const nlohmann::json after = nlohmann::json::parse(TempDir::ReadBytes(temp.File("after.json")));
    // Asks for a rise and not for an amount, since how much arrives depends on timing. The script
    // starts no construction between the dumps that would use up wood.
    EXPECT_GT(WoodIn(after), WoodIn(before)) << "the carriers brought wood to the warehouse";
}

}  // namespace
