/*
 * Checks the order in which a path hands out its points and how figures walk along them. A
 * MovementSystem holds the points and one shared position, moveingTo; sequences taken from it
 * advance that position, so followers of one path influence each other. The first tests drive
 * sequences by hand, the later ones attach FollowPath components to figures and run engine frames
 * of fixed length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "world/FollowPath.h"
#include "world/MovementSystem.h"
#include "world/WorkersAnimations.h"

namespace {

const Vec2 p0{0, 0}, p1{2, 0}, p2{2, 2};

// A path with points never ends, so the count bounds the walk; MoveNext returning false ends it
// early for a path without points.
std::vector<Vec2> Walk(MovementSystem& path, int points) {
    PathPointSequence sequence = path.GetNextPathPoint();
    std::vector<Vec2> visited;
    for (int i = 0; i < points && sequence.MoveNext(); ++i) visited.push_back(*sequence.Current());
    return visited;
}

TEST(MovementSystemTest, PathsContinueAtTheirEndsByTheirType) {
    struct Case {
        const char* name;
        PathTypes type;
        std::vector<Vec2> points;
        std::vector<Vec2> visited;
    };
    const Case cases[] = {
        {"back and forth", PathTypes::lener, {p0, p1, p2}, {p0, p1, p2, p1, p0, p1, p2}},
        {"loop", PathTypes::loop, {p0, p1, p2}, {p0, p1, p2, p0, p1, p2, p0}},
        {"one point", PathTypes::lener, {p1}, {p1, p1, p1}},
        {"one point, loop", PathTypes::loop, {p1}, {p1, p1, p1}},
        {"no points", PathTypes::loop, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovementSystem path;
        path.pathType = c.type;
        path.pathElements = c.points;
        // For the empty path three steps are still asked for. With a count of 0 the loop would not
        // call MoveNext and the case would prove nothing.
        EXPECT_EQ(Walk(path, static_cast<int>(c.visited.size()) + (c.points.empty() ? 3 : 0)), c.visited);
    }
}

TEST(MovementSystemTest, AFollowerStartsWhereThePathStandsAndSharesItsProgress) {
    MovementSystem path;
    path.pathElements = {p0, p1, p2};
    PathPointSequence first = path.GetNextPathPoint();
    ASSERT_TRUE(first.MoveNext());
    ASSERT_TRUE(first.MoveNext());  // the path now walks to p1
    PathPointSequence second = path.GetNextPathPoint();
    // The first MoveNext of a sequence yields the shared point as it stands; later ones move it on
    // first.
    ASSERT_TRUE(second.MoveNext());
    EXPECT_EQ(second.Current(), p1) << "a new follower joins at the shared point";
    ASSERT_TRUE(second.MoveNext());
    EXPECT_EQ(path.moveingTo, 2);
    // moveingTo is 2, the last point, so this step turns back to 1. The first sequence gets p1
    // twice in a row and never sees p2.
    ASSERT_TRUE(first.MoveNext());
    EXPECT_EQ(first.Current(), p1) << "the other arrival already moved the path on to p2, this one turns it back";
}

class FollowPathTest : public ::testing::Test {
protected:
    Scene* scene = nullptr;
    MovementSystem* path = nullptr;

    void SetUp() override {
        Engine::Reset();
        scene = &Engine::NewScene("Game");
        path = &scene->Add<MovementSystem>();
        path->pathElements = {p0, p1, p2};
    }
    void TearDown() override { Engine::Reset(); }

    // Starts the figure off the path at (9, 9), so that being placed on p0 is visible, and at z 3,
    // which must survive. Change the fields before the first frame, since that frame already
    // places the figure.
    FollowPath& Follower(MovementType type, float speed) {
        WorldObject& object = scene->world().Create("walker");
        object.position = {9, 9, 3};
        FollowPath& follow = scene->Attach<FollowPath>(object);
        follow.myPath = path;
        follow.type = type;
        follow.speed = speed;
        return follow;
    }
    static void Frames(int count) {
        // A quarter of a second is exact in binary, so a speed of 1 gives steps of exactly 0.25.
        for (int i = 0; i < count; ++i) Engine::Frame(0.25f);
    }
    static Vec3 At(const FollowPath& follow) { return follow.gameObject()->position; }
};

TEST_F(FollowPathTest, MovingGoesAtItsSpeedWithoutOvershootingAndArrivalTurnsToTheNextPoint) {
    FollowPath& walker = Follower(MovementType::moveing, 1);
    Frames(1);  // placed on p0 (keeping its z), which counts as reached: it heads for p1
    EXPECT_EQ(At(walker), (Vec3{0, 0, 3}));
    Frames(1);
    EXPECT_EQ(At(walker), (Vec3{0.25f, 0, 3}));
    Frames(6);
    EXPECT_NEAR(At(walker).x, 1.75f, 1e-5f);
    // The step is now 10 * 0.25 = 2.5 with only 0.25 left to p1.
    walker.speed = 10;
    Frames(1);
    EXPECT_EQ(At(walker), (Vec3{2, 0, 3})) << "a long step stops on the point";
    EXPECT_EQ(path->moveingTo, 2);
}

TEST_F(FollowPathTest, LerpingCoversAFractionOfWhatIsLeft) {
    // The fraction per frame is speed * time: 2 * 0.25 = 0.5, so x goes 0, 1, 1.5. At speed 8 it
    // would be 2 and is capped at 1.
    FollowPath& walker = Follower(MovementType::lerping, 2);
    Frames(2);  // on p0, then half of the way to p1
    EXPECT_NEAR(At(walker).x, 1.0f, 1e-5f);
    Frames(1);
    EXPECT_NEAR(At(walker).x, 1.5f, 1e-5f);
    walker.speed = 8;  // the fraction is at most all of it
    Frames(1);
    EXPECT_EQ(At(walker), (Vec3{2, 0, 3}));
}

TEST_F(FollowPathTest, EachArrivalOfTwoFollowersMovesTheSharedPointOn) {
    // Steps are 1 and 0.125 per frame. The fast one covers the 2 units to p1 in two frames while
    // the slow one is still under way, so the third frame has a single arrival.
    FollowPath& fast = Follower(MovementType::moveing, 4);
    FollowPath& slow = Follower(MovementType::moveing, 0.5f);
    Frames(1);  // both start on p0 and both arrive there: the path moves on twice
    EXPECT_EQ(path->moveingTo, 2);
    Frames(1);
    EXPECT_GT(At(slow).y, 0) << "the second arrival sent the slow one straight to p2";
    EXPECT_EQ(At(fast).y, 0) << "the first went on to p1";
    Frames(1);  // the fast one reaches p1: the path turns back from its end
    EXPECT_EQ(path->moveingTo, 1);
}

TEST_F(FollowPathTest, AFollowerWithoutPathOrPointsStaysPut) {
    FollowPath& lost = Follower(MovementType::moveing, 1);
    lost.myPath = nullptr;
    path->pathElements.clear();
    FollowPath& empty = Follower(MovementType::moveing, 1);
    Frames(2);
    EXPECT_EQ(At(lost), (Vec3{9, 9, 3}));
    EXPECT_EQ(At(empty), (Vec3{9, 9, 3}));
}

TEST_F(FollowPathTest, AWalkingFigureFacesTheWayItGoes) {
    path->pathElements = {p0, p1};
    // A step of 0.5 makes four frames per leg. On the frame of an arrival the figure still faces
    // the way it came, so the turn shows one frame later.
    FollowPath& walker = Follower(MovementType::moveing, 2);
    scene->Attach<WorkersAnimations>(*walker.gameObject());
    std::vector<float> facing;
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1);
        facing.push_back(walker.gameObject()->rotationY);
    }
    // Placed on p0, out to p1 facing right, back to p0 mirrored, out again.
    EXPECT_EQ(facing, (std::vector<float>{0, 0, 0, 0, 0, 180, 180, 180, 180, 0}));
}

}  // namespace
