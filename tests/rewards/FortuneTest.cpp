/*
 * Checks the wheel of fortune in three layers: the arithmetic of a spin, the granting of one prize
 * and the reading of the wheels from scene data. The spin tests work on plain positions and step
 * counts. The prize tests build a Reward, pass it to AddFortuneReward and compare the global
 * state, the notifications and the returned grant. The scene data tests feed JSON to
 * UIFortune::ReadSceneData and look at the problems reported and the static sceneData it fills;
 * they reuse the town of the prize tests, whose items the JSON names.
 */
#include "rewards/Fortune.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "economy/Ledger.h"
#include "rewards/UIFortune.h"
#include "state/Global.h"
#include "state/content/SceneData.h"
#include "tests/support/ContentFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Nine sectors of two positions each make 18 positions. For {10, 75}: 85 is 13 past four full
// turns, an odd position between sectors, so one more step gives 14, sector 7.
TEST(FortuneSpin, StopsOnTheSectorTheStepsReach) {
    struct Case {
        int start, steps, sector;
    };
    // From sector 0: 60 steps are 30 sectors (sector 3); 61 end between two sectors and take
    // one step more (sector 4). The wheel keeps its place between spins.
    for (const Case& c : {Case{0, 60, 3}, Case{0, 61, 4}, Case{0, 119, 6}, Case{0, 118, 5}, Case{16, 60, 2},
                          Case{10, 75, 7}}) {
        const int end = Fortune::EndPosition(c.start, c.steps);
        EXPECT_EQ(end % 2, 0) << c.start << " + " << c.steps;
        EXPECT_EQ(end / 2, c.sector) << c.start << " + " << c.steps;
    }
}

TEST(FortuneSpin, EverySectorCanWinAndTheMiddleOnesSomewhatMoreOften) {
    std::array<int, Fortune::sectors> offsets{};
    // Indexed straight by the result, so EndPosition has to wrap: ending on 18 instead of 0 would
    // write past the array.
    for (int n = Fortune::minSteps; n <= Fortune::maxSteps; ++n) ++offsets[Fortune::EndPosition(0, n) / 2];
    // Sixty step counts in all. Three turns of 18 give every sector 6, and the 6 counts left over
    // raise sectors 3 to 6 to 7, 8, 8 and 7.
    EXPECT_THAT(offsets, ElementsAre(6, 6, 6, 7, 8, 8, 7, 6, 6));
}

TEST(FortuneSpin, StepWaitsSpeedUpAfterTwoFifthsThenSlowDown) {
    // The boundaries are n times a fraction in 32-bit floats, a half rounded to even.
    EXPECT_EQ(Fortune::StepBoundary(65, 0.9f), 58);
    // 67.5 goes up to the even 68, where 58.5 above went down to the even 58.
    EXPECT_EQ(Fortune::StepBoundary(75, 0.9f), 68);
    struct Case {
        int step;
        float wait;
    };
    // Out of 100 steps the first stretch waits the full 0.2, then a fifth of it past 40, and from
    // there more again in stages up to half of it past 90. A boundary step still belongs to the
    // stretch before it: 40 is slow, 41 fast.
    for (const Case& c : {Case{0, 0.2f}, Case{40, 0.2f}, Case{41, 0.04f}, Case{60, 0.04f}, Case{61, 0.06f},
                          Case{81, 0.08f}, Case{90, 0.08f}, Case{91, 0.1f}, Case{99, 0.1f}})
        EXPECT_FLOAT_EQ(Fortune::StepWait(c.step, 100, 0.2f), c.wait) << "step " << c.step;
    // Step 58 of 65 is at 90 % (58), not past it.
    EXPECT_FLOAT_EQ(Fortune::StepWait(58, 65, 0.2f), 0.08f);
    EXPECT_FLOAT_EQ(Fortune::StepWait(59, 65, 0.2f), 0.1f);
}

// Granting one prize on a small town.
class FortuneRewardTest : public StateTest {
protected:
    ContentFixture content;
    ScriptableResource& coins = content.Coins();
    ScriptableResource& wood = content.Resource("Wood");
    ScriptablePeople& martha = content.Hero("Martha Quill");
    ScriptableBoost& horseshoe = content.Boost("Lucky Horseshoe");
    ScriptableInstrument& axe = content.Tool("Axe");
    const Sprite* settlers = content.Picture("ui/inhabitants.png");

    void SetUp() override {
        StateTest::SetUp();
        // A hero at level 0 needs 3 parts, so 1 + 2 is enough below and 1 alone is not.
        martha.needParts = {3, 6};
        martha.image = content.Picture("heroes/martha.png");
        content.Install();
    }
    // Texts in the order they were raised; the cases compare the whole list, so an extra message
    // or a changed order fails.
    std::vector<std::string> NotificationTexts() const {
        std::vector<std::string> texts;
        for (const Notifications& n : Global::notifications) texts.push_back(n.text.Compose());
        return texts;
    }
};

TEST_F(FortuneRewardTest, EachKindOfPrizeGrantsWhatItCarries) {
    struct Case {
        const char* what;
        Reward reward;
        bool showInfoPanel;
        std::function<void()> before;
        std::function<void()> check;
        std::vector<std::string> notifications;
        bool redMark;
    };
    const std::vector<Case> cases{
        {"inhabitants beyond the housing",
         Reward{"", settlers, {}, 5},
         true,
         [] { Global::inhabitantsCurrent = Global::inhabitantsMax; },
         [] { EXPECT_EQ(Global::inhabitantsCurrent, Global::inhabitantsMax + 5); },
         {"You win Workers: 5"},
         false},
        {"a hero without an entry",
         Reward{"", nullptr, {&martha, 4}, 0},
         true,
         [] { Global::heroes.clear(); },
         [] {
             // In a lambda a failed ASSERT leaves only the lambda, which here keeps heroes[0] from
             // being read on an empty list.
             ASSERT_EQ(Global::heroes.size(), 1u);
             EXPECT_EQ(Global::heroes[0].parts, 4);
             EXPECT_EQ(Global::heroes[0].level, 0);
             EXPECT_EQ(Global::heroes[0].placeId, "");
         },
         {},
         false},
        {"a hero whose parts now suffice",
         Reward{"", nullptr, {&martha, 2}, 0},
         true,
         [] { Global::heroes[0].parts = 1; },
         [] { EXPECT_EQ(Global::heroes[0].parts, 3); },
         {"You win : Martha Quill / 2", "You have collected the required number of parts Martha Quill"},
         true},
        {"a hero whose parts suffice, notifications off",
         Reward{"", nullptr, {&martha, 2}, 0},
         false,
         [] { Global::heroes[0].parts = 1; },
         [] { EXPECT_EQ(Global::heroes[0].parts, 3); },
         {},
         true},
        {"a hero still short of parts",
         Reward{"", nullptr, {&martha, 1}, 0},
         true,
         [] {},
         [] { EXPECT_EQ(Global::heroes[0].parts, 1); },
         {"You win : Martha Quill / 1"},
         false},
        {"a resource",
         Reward{"", nullptr, {&wood, 200}, 0},
         true,
         [] {},
         [] { EXPECT_EQ(Global::resources[Global::FindResourceIndexInGlobalList("Wood")].amount, 200); },
         {"You Win: Wood : 200"},
         false},
        {"a boost",
         Reward{"", nullptr, {&horseshoe, 2}, 0},
         true,
         [] {},
         [] { EXPECT_EQ(Global::boosts["Lucky Horseshoe"], 2); },
         {"You Win: Lucky Horseshoe : 2"},
         false},
        {"inhabitants and a resource at once, notifications off",
         Reward{"", settlers, {&wood, 50}, 2},
         false,
         [] {},
         [] {
             EXPECT_EQ(Global::inhabitantsCurrent, Global::inhabitantsDefault + 2);
             EXPECT_EQ(Global::resources[Global::FindResourceIndexInGlobalList("Wood")].amount, 50);
         },
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a new town with no notifications and, after CreateNullLists, an
        // entry for Martha in heroes[0], which the hero cases rely on.
        Global::Reset();
        Global::CreateNullLists();
        // Turns off the messages only: the hero's parts and the red mark come out the same.
        Global::showInfoPanel = c.showInfoPanel;
        c.before();
        const Global::FortuneGrant grant = Global::AddFortuneReward(c.reward);
        c.check();
        EXPECT_EQ(NotificationTexts(), c.notifications);
        EXPECT_EQ(grant.heroReadyToUpgrade, c.redMark);
        EXPECT_FALSE(grant.shown.empty());
        // Both must agree: a prize that shows something counts as granting something, and the test
        // of empty prizes below checks the other direction.
        EXPECT_TRUE(Fortune::GrantsSomething(c.reward));
    }
}

TEST_F(FortuneRewardTest, APrizeOfBothKindsShowsTheItemLast) {
    const Global::FortuneGrant grant = Global::AddFortuneReward(Reward{"", settlers, {&wood, 50}, 2});
    ASSERT_EQ(grant.shown.size(), 2u);
    EXPECT_EQ(grant.shown[0].name, "Inhabitants");
    EXPECT_EQ(grant.shown[0].logo, settlers);
    EXPECT_EQ(grant.shown[1].name, "Wood");
    EXPECT_EQ(grant.shown[1].amount, 50);
}

TEST_F(FortuneRewardTest, AToolOrAnEmptySectorGrantsNothing) {
    for (const Reward& reward : {Reward{"", nullptr, {&axe, 1}, 0}, Reward{}}) {
        const int32_t inhabitants = Global::inhabitantsCurrent;
        const Global::FortuneGrant grant = Global::AddFortuneReward(reward);
        EXPECT_THAT(grant.shown, IsEmpty());
        EXPECT_THAT(Global::notifications, IsEmpty());
        // Axe is the only tool of this town, so index 0 is its entry: the prize must not touch the
        // stock of tools.
        EXPECT_EQ(Global::instruments[0].amount, 0);
        EXPECT_EQ(Global::inhabitantsCurrent, inhabitants);
        EXPECT_FALSE(Fortune::GrantsSomething(reward));
    }
}

// The wheels' scene data: a prize that would grant nothing is refused with one line.
class FortuneSceneDataTest : public FortuneRewardTest {
protected:
    // Only sector 0 varies. The others hold 10, 20 and so on up to 80 wood, so an amount tells
    // which sector was read: 40 is sector 4.
    static SceneData::Json Wheel(const SceneData::Json& sector0) {
        SceneData::Json wheel = SceneData::Json::array();
        wheel.push_back(sector0);
        for (int k = 1; k < Fortune::sectors; ++k) wheel.push_back({{"item", "Wood"}, {"amount", 10 * k}});
        return wheel;
    }
    // The other two wheels are valid, so a reported problem can only come from the sector passed
    // in.
    static SceneData::Json Data(const SceneData::Json& sector0) {
        return {{"timeAdRefresh", 30},         {"coinsForTurn", {10, 30, 80}}, {"colorNormal", "#ffffff"},
                {"openedByQuest", nullptr},    {"rewards", Wheel(sector0)},    {"rewardsRare", Wheel({{"workers", 4}})},
                {"rewardsLegendary", Wheel({{"item", "Martha Quill"}, {"amount", 2}})}};
    }
    std::vector<std::string> Problems(const SceneData::Json& sector0) {
        SceneData data("UIFortune.json", Data(sector0));
        UIFortune::ReadSceneData(data);
        std::vector<std::string> lines;
        for (const ContentProblem& problem : data.problems()) lines.push_back(problem.Line());
        return lines;
    }
};

TEST_F(FortuneSceneDataTest, ThreeFullWheelsAreRead) {
    EXPECT_THAT(Problems({{"name", "Settlers"}, {"workers", 3}}), IsEmpty());
    EXPECT_THAT(UIFortune::sceneData.coinsForTurn, ElementsAre(10, 30, 80));
    ASSERT_EQ(UIFortune::sceneData.rewards.size(), 9u);
    EXPECT_EQ(UIFortune::sceneData.rewards[0].workers, 3);
    // The JSON names no picture for the workers, so the reader has to supply one.
    EXPECT_NE(UIFortune::sceneData.rewards[0].image, nullptr);
    EXPECT_EQ(UIFortune::sceneData.rewards[4].item.item, &wood);
    EXPECT_EQ(UIFortune::sceneData.rewards[4].item.amount, 40);
    EXPECT_EQ(UIFortune::sceneData.rewardsLegendary[0].item.item, &martha);
}

TEST_F(FortuneSceneDataTest, APrizeThatGrantsNothingIsOneLine) {
    struct Case {
        SceneData::Json sector0;
        std::string problem;
    };
    // A fault in one field is reported at that field, a sector with neither item nor workers at
    // the sector as a whole.
    const std::vector<Case> cases{
        {{{"item", "Axe"}, {"amount", 1}}, "rewards[0].item"},
        {{{"name", "Nothing"}}, "rewards[0]"},
        {{{"item", "Wood"}, {"amount", 0}}, "rewards[0].amount"},
        {{{"workers", -2}}, "rewards[0].workers"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Problems(c.sector0);
        // Exactly one line also means that the other 26 sectors gave no complaint.
        ASSERT_EQ(lines.size(), 1u) << c.sector0.dump();
        EXPECT_THAT(lines[0], ::testing::HasSubstr(c.problem)) << lines[0];
    }
}

TEST_F(FortuneSceneDataTest, AWheelOfOtherThanNineSectorsOrBadPricesIsRefused) {
    SceneData::Json json = Data({{"workers", 1}});
    // Eight sectors are left; the padding checked at the end brings them back to nine.
    json["rewardsRare"].erase(json["rewardsRare"].begin());
    // One price of 0 is enough for the list to be reported.
    json["coinsForTurn"] = {10, 0, 80};
    SceneData data("UIFortune.json", json);
    UIFortune::ReadSceneData(data);
    ASSERT_EQ(data.problems().size(), 2u);
    EXPECT_THAT(data.problems()[0].Line(), ::testing::HasSubstr("coinsForTurn"));
    EXPECT_THAT(data.problems()[1].Line(), ::testing::HasSubstr("rewardsRare"));
    EXPECT_EQ(UIFortune::sceneData.rewardsRare.size(), 9u);  // padded, so the wheel still has nine slots
}

}  // namespace
