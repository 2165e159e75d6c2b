/*
 * Checks trigger contacts, ray hits, draw order, object copies and the camera's conversions.
 * Contact and destruction tests change objects directly and then run a frame to let the effects
 * arrive, while ray hits, the draw list and the camera are queried straight away. Contacts come
 * back as text lines in a list that is cleared before each step to be compared.
 */
#include <string>
#include <vector>

#include "tests/platform/EngineFixture.h"

namespace {

// Writes each contact as a line with its own object's name first. The list is borrowed and used
// unchecked, so it must not be null and must outlive the component.
struct ContactLog : Component {
    std::vector<std::string>* log;
    explicit ContactLog(std::vector<std::string>* l) : log(l) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        log->push_back(gameObject()->name + " enter " + other.gameObject().name);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        log->push_back(gameObject()->name + " exit " + other.gameObject().name);
    }
};

class TriggerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        World& world = scene->world();
        carrier = &world.Create("carrier");
        carrier->AddCollider({1, 1}, true);
        building = &world.Create("building");
        building->position = {5, 0, 0};
        building->AddCollider({2, 2});
        scene->Attach<ContactLog>(*carrier, &log);
        Engine::Frame(0.016f);
    }
    void MoveCarrierTo(float x) {
        carrier->position.x = x;
        Engine::Frame(0.016f);
    }
    WorldObject* carrier = nullptr;
    WorldObject* building = nullptr;
    std::vector<std::string> log;
};

TEST_F(TriggerTest, EnterAndExitFollowTheOverlapFrameByFrame) {
    struct Step {
        float x;
        std::vector<std::string> events;
    };
    // The rows share one world and depend on their order. The building spans x 4 to 6 and the
    // carrier reaches 0.5 to each side, so at 3.5 and 6.5 the edges only touch. At 6.4 the
    // carrier's left edge is 5.9, and the contact goes on without a new event.
    const std::vector<Step> steps = {
        {3.5f, {}},  // edges touch: no contact
        {4.0f, {"carrier enter building"}},
        {5.0f, {}},  // still inside
        {6.4f, {}},
        {6.5f, {"carrier exit building"}},  // touching again counts as out
        {5.0f, {"carrier enter building"}},
    };
    for (const Step& step : steps) {
        log.clear();
        MoveCarrierTo(step.x);
        EXPECT_EQ(log, step.events) << step.x;
    }
}

TEST_F(TriggerTest, DeactivatingEndsTheContactAndDestroyingEndsItSilently) {
    MoveCarrierTo(5);
    log.clear();
    building->SetActive(false);
    Engine::Frame(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"carrier exit building"}));
    // Switching the building on again starts a new contact, without which the silence after
    // Destroy would prove nothing. The second frame after Destroy would catch an exit that came
    // late.
    building->SetActive(true);
    Engine::Frame(0.016f);
    log.clear();
    scene->world().Destroy(*building);
    Engine::Frame(0.016f);
    Engine::Frame(0.016f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scene->world().Find("building"), nullptr);
}

TEST_F(EngineTest, RaycastTakesTheHighestSortingOrderThenTheLatestCreated) {
    World& world = scene->world();
    auto make = [&](const std::string& name, int order, Vec2 size) -> WorldObject& {
        WorldObject& o = world.Create(name);
        o.spriteRenderer = SpriteRenderer{nullptr, {}, order, size};
        o.AddCollider(size);
        return o;
    };
    // At the origin, house and fence share order 2 and the later fence wins, while the ghost's 9
    // is ignored because its collider is off. At (5, 5) the tower's 1 beats the ground's 0. The
    // area shows that triggers can be hit too.
    make("ground", 0, {20, 20});
    make("house", 2, {2, 2});
    make("fence", 2, {2, 2});
    WorldObject& tower = make("tower", 1, {1, 1});
    tower.position = {5, 5, 0};
    WorldObject& disabled = make("ghost", 9, {2, 2});
    disabled.collider()->enabled = false;
    WorldObject& parent = world.Create("building");
    parent.spriteRenderer = SpriteRenderer{nullptr, {}, 3, {1, 1}};
    parent.position = {-5, 0, 0};
    WorldObject& area = world.Create("area", &parent);  // no renderer: the parent's order counts
    area.AddCollider({1, 1}, true);

    struct Case {
        Vec2 point;
        std::string hit;
    };
    const std::vector<Case> cases = {
        {{0, 0}, "fence"}, {{5, 5}, "tower"}, {{8, -8}, "ground"}, {{-5, 0}, "area"}, {{50, 50}, ""},
    };
    for (const Case& c : cases) {
        Collider2D* hit = world.Raycast(c.point);
        EXPECT_EQ(hit ? hit->gameObject().name : "", c.hit) << c.point.x << "," << c.point.y;
    }
}

TEST(CameraTest, ScreenAndWorldPointsRoundTripThroughTheOrthographicView) {
    Camera camera;
    camera.position = {10, 20, -10};
    camera.orthographicSize = 5;
    camera.pixelWidth = 540;
    camera.pixelHeight = 960;
    struct Case {
        Vec2 screen;
        Vec3 world;
    };
    // The size of 5 is half the visible height, so 960 pixels show 10 units and 540 show 5.625.
    // The bottom left corner therefore lies 2.8125 left of the centre and 5 below it.
    const std::vector<Case> cases = {
        {{270, 480}, {10, 20, -10}},  // centre
        {{270, 0}, {10, 25, -10}},    // top edge: y up in the world
        {{0, 960}, {10 - 2.8125f, 15, -10}},
    };
    for (const Case& c : cases) {
        Vec3 w = camera.ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        EXPECT_FLOAT_EQ(w.z, c.world.z);
        Vec2 back = camera.WorldToScreenPoint(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3);
    }
}

TEST_F(EngineTest, DrawListOrdersBySortingOrderThenCreation) {
    World& world = scene->world();
    for (auto [name, order] :
         std::vector<std::pair<std::string, int>>{{"b", 1}, {"a", 0}, {"c", 1}, {"hidden", 0}}) {
        WorldObject& o = world.Create(name);
        o.spriteRenderer = SpriteRenderer{nullptr, {}, order, {1, 1}};
        // With order 0 this object would be listed before b if inactive objects were drawn.
        if (name == "hidden") o.SetActive(false);
    }
    std::vector<std::string> names;
    for (const DrawItem& item : world.DrawList()) names.push_back(item.object->name);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(EngineTest, InstantiateCopiesTheTemplateAndDestroyTakesItsComponents) {
    World& world = scene->world();
    WorldObject& cloud = world.Create("cloud");
    cloud.spriteRenderer = SpriteRenderer{nullptr, {}, 5, {3, 1}};
    cloud.AddCollider({3, 1}, true);
    world.Create("puff", &cloud).position = {1, 0, 0};
    WorldObject& copy = world.Instantiate(cloud);
    EXPECT_EQ(copy.spriteRenderer->sortingOrder, 5);
    ASSERT_NE(copy.collider(), nullptr);
    EXPECT_TRUE(copy.collider()->isTrigger);
    // The copied collider and child must refer back to the copy, not to the template they were
    // taken from.
    EXPECT_EQ(&copy.collider()->gameObject(), &copy);
    ASSERT_EQ(copy.childCount(), 1u);
    EXPECT_EQ(copy.child(0)->parent(), &copy);

    struct Mover : Component {};
    scene->Attach<Mover>(copy);
    world.Destroy(copy);
    Engine::Frame(0.016f);
    EXPECT_EQ(scene->FindComponent<Mover>(), nullptr);
    EXPECT_EQ(world.rootCount(), 1u);
}

}  // namespace
