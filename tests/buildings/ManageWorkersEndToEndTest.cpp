// A new player builds the Woodcutter's Hut, puts carriers on it from its manage panel and sees
// the wood reach the town's stock.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

#include "platform/sdl/PictureSummary.h"
#include "tests/support/TempDir.h"

namespace {

int64_t WoodIn(const nlohmann::json& state) {
    for (const nlohmann::json& entry : state["resources"])
        if (entry["name"] == "Wood") return entry["amount"].get<int64_t>();
    return -1;
}

TEST(ManageWorkersEndToEnd, CarriersSetInTheManagePanelBringTheWoodToTown) {
    TempDir temp;
    TempDir::WriteBytes(temp.File("script.txt"),
                        "wait 3\n"
                        "click UIGameHelper/panelBetaEng/buttonClose\n"
                        "wait 3.5\n"
                        "click UIMenu/buttonBuild\n"
                        "wait 0.5\n"
                        "click UIBuild/content/0/button\n"
                        "wait 0.5\n"
                        "click UIBuild/buttonInfoBuild\n"
                        "wait 0.5\n"
                        "click UIBuild/buttonBuildUpgradeApply\n"
                        "wait 21\n"
                        "click UIQuests/buttonGetReward\n"
                        "wait 1\n"
                        "click UIQuests/buttonOk\n"
                        "wait 4\n"
                        "click UIMenu/buttonBuild\n"
                        "wait 0.5\n"
                        "click UIBuild/buttonMining\n"
                        "wait 0.5\n"
                        "expect UIBuild/content/0/textName text Woodcutter's Hut\n"
                        "click UIBuild/content/0/button\n"
                        "wait 0.5\n"
                        "click UIBuild/buttonInfoBuild\n"
                        "wait 0.5\n"
                        "click UIBuild/buttonBuildUpgradeApply\n"
                        "wait 31\n"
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
    const std::string command = "cd '" + temp.path + "' && '" + DUSTMERE_BINARY +
                                "' --headless --data-dir data --script script.txt > output.txt 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << TempDir::ReadBytes(temp.File("output.txt"));

    const PictureSummary picture = SummarisePicture(temp.File("manage.png"));
    ASSERT_TRUE(picture.loaded);
    EXPECT_GT(picture.colours, 20);
    const nlohmann::json before = nlohmann::json::parse(TempDir::ReadBytes(temp.File("before.json")));
    const nlohmann::json after = nlohmann::json::parse(TempDir::ReadBytes(temp.File("after.json")));
    EXPECT_GT(WoodIn(after), WoodIn(before)) << "the carriers brought wood to the warehouse";
}

}  // namespace
