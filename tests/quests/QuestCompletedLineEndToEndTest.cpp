// The player clears the ground for the first story quest and reads on the message line that
// the quest is completed.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameRun.h"
#include "tests/support/PlayerScripts.h"

namespace {

TEST(QuestCompletedLineEndToEnd, TheMessageLineSaysTheFirstQuestIsCompleted) {
    TempDir temp;
    const RunResult run =
        RunGame(temp, kClearTheGround + "expect UIInfo/text text Quest A Fresh Start is Completed\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
