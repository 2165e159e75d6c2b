/*
 * Checks widgets from single values up to a whole canvas driven by pushed input. The early tests
 * build lone widgets, attach listeners and compare the stored value with what was heard, since a
 * change must report once and a non-change must stay silent. The canvas tests share a small menu:
 * they push pointer or wheel events, run a frame to have them handled, and read clicks, scroll
 * offset or selection. Paths give a second way in, where a refused action returns an error text.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "tests/platform/EngineFixture.h"
#include "ui/WidgetHelpers.h"

namespace {

// Each row gets a fresh slider over 0 to 10. The event follows the value finally stored, not the
// one asked for: going from 10 to 11 clamps back to 10 and stays silent, while going from 2 to 99
// stores 10 and reports 10.
TEST(WidgetValueTest, SliderClampsAndNotifiesOnlyOnChange) {
    struct Case {
        std::string name;
        bool wholeNumbers;
        float start;
        float set;
        float value;
        bool notified;
    };
    const std::vector<Case> cases = {
        {"inside the range", false, 2, 4.5f, 4.5f, true},
        {"above max clamps", false, 2, 99, 10, true},
        {"below min clamps", false, 2, -5, 0, true},
        {"same value is silent", false, 2, 2, 2, false},
        {"clamped to the current value is silent", false, 10, 11, 10, false},
        {"whole numbers round", true, 2, 3.6f, 4, true},
        {"whole numbers rounding to the same is silent", true, 2, 2.4f, 2, false},
        {"NaN counts as the minimum", false, 2, std::nanf(""), 0, true},
    };
    for (const Case& c : cases) {
        Slider slider("s", 0, 10);
        slider.SetWholeNumbers(c.wholeNumbers);
        slider.SetValueWithoutNotify(c.start);
        std::vector<float> heard;
        slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.value) << c.name;
        EXPECT_EQ(heard.size(), c.notified ? 1u : 0u) << c.name;
        // The emptiness check matters because EXPECT_EQ lets the test run on after a failure, and
        // heard[0] would then read past the end.
        if (c.notified && !heard.empty()) {
            EXPECT_FLOAT_EQ(heard[0], c.value) << c.name;
        }
    }
}

TEST(WidgetValueTest, SliderRangeChangeReclampsTheValue) {
    Slider slider("s", 0, 100);
    slider.SetValue(80);
    int heard = 0;
    slider.onValueChanged.AddListener([&](float) { ++heard; });
    // The change to 80 happened before anyone listened. Narrowing the range pulls 80 down to 50,
    // and that alone must be reported, once.
    slider.SetRange(0, 50);
    EXPECT_FLOAT_EQ(slider.value(), 50);
    EXPECT_EQ(heard, 1);
}

// A new dropdown stands at option 0, which is why -3 is silent: it clamps to 0 and nothing
// changes. With no options the value is still 0, so the value alone does not prove that an option
// exists.
TEST(WidgetValueTest, DropdownClampsToItsOptionsAndNotifiesOnlyOnChange) {
    struct Case {
        std::string name;
        std::vector<std::string> options;
        int set;
        int value;
        bool notified;
    };
    const std::vector<Case> cases = {
        {"a valid option", {"None", "Mine", "Farm"}, 2, 2, true},
        {"past the end clamps to the last", {"None", "Mine", "Farm"}, 7, 2, true},
        {"negative clamps to the first", {"None", "Mine", "Farm"}, -3, 0, false},
        {"the current value is silent", {"None", "Mine"}, 0, 0, false},
        {"no options stays 0", {}, 4, 0, false},
    };
    for (const Case& c : cases) {
        Dropdown dropdown("d");
        dropdown.AddOptions(c.options);
        int heard = 0;
        dropdown.onValueChanged.AddListener([&](int) { ++heard; });
        dropdown.SetValue(c.set);
        EXPECT_EQ(dropdown.value(), c.value) << c.name;
        EXPECT_EQ(heard, c.notified ? 1 : 0) << c.name;
        EXPECT_EQ(dropdown.label()->text, c.options.empty() ? "" : c.options[c.value]) << c.name;
    }
}

TEST(WidgetValueTest, ToggleNotifiesOnlyOnChangeAndImageFillIsClamped) {
    Toggle toggle("t");
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    // The toggle starts off. The first call reports, the second finds it already on, and the
    // silent reset makes the last call a change again, which gives two reports, both true.
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));

    // NaN compares false with both bounds, so a clamp made of plain comparisons would let it
    // through. Here it has to come out as 0.
    Image image;
    for (auto [set, expected] :
         std::vector<std::pair<float, float>>{{0.5f, 0.5f}, {1.5f, 1}, {-1, 0}, {std::nanf(""), 0}}) {
        image.SetFillAmount(set);
        EXPECT_FLOAT_EQ(image.fillAmount(), expected) << set;
    }
}

TEST(EventTest, SetListenerReplacesOnlyRunTimeListeners) {
    Button button("b");
    std::vector<std::string> heard;
    button.onClick.AddSceneListener([&] { heard.push_back("scene"); });
    // The index is captured by value, because the loop variable is gone by the time Invoke runs
    // the handler.
    for (int i = 0; i < 3; ++i)
        Extensions::SetListener(button.onClick, [&, i] { heard.push_back("run " + std::to_string(i)); });
    button.onClick.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"scene", "run 2"}));

    // The argument variants behave the same.
    Toggle toggle("t");
    Slider slider("s", 0, 10);
    Dropdown dropdown("d");
    Event<const std::string*> objectEvent;
    int bools = 0, floats = 0, ints = 0, objects = 0;
    for (int i = 0; i < 2; ++i) {
        Extensions::SetListener(toggle.onValueChanged, [&](bool) { ++bools; });
        Extensions::SetListener(slider.onValueChanged, [&](float) { ++floats; });
        Extensions::SetListener(dropdown.onValueChanged, [&](int) { ++ints; });
        Extensions::SetListener(objectEvent, [&](const std::string*) { ++objects; });
    }
    // Invoke fires the events directly, past the widgets' own clamping and change checks. Each
    // handler was bound twice, so a count of 2 would mean that the first binding had stayed.
    toggle.onValueChanged.Invoke(true);
    slider.onValueChanged.Invoke(1);
    dropdown.onValueChanged.Invoke(1);
    objectEvent.Invoke(nullptr);
    EXPECT_EQ(std::vector<int>({bools, floats, ints, objects}), std::vector<int>({1, 1, 1, 1}));
}

// The first Invoke adds 1 and swaps in the second handler, which must wait for the next Invoke to
// add its 10. If it already ran within the first one, the total would be 21.
TEST(EventTest, HandlerMayRebindItsOwnEventWhileRunning) {
    Button button("b");
    int calls = 0;
    Extensions::SetListener(button.onClick, [&] {
        ++calls;
        Extensions::SetListener(button.onClick, [&] { calls += 10; });
    });
    button.onClick.Invoke();
    button.onClick.Invoke();
    EXPECT_EQ(calls, 11);
}

TEST(CloneTest, CloneCopiesTheSubtreeAndSceneListenersOnly) {
    Panel slot("slot");
    slot.Place(10, 20, 200, 50);
    auto& button = slot.AddChild<Button>("button", "Build");
    int scene = 0, runTime = 0;
    button.onClick.AddSceneListener([&] { ++scene; });
    button.onClick.AddListener([&] { ++runTime; });

    // The clone is owned by the caller and stands outside any tree, hence it has no parent. Its
    // scene listener still refers to the same counter, so clicking the copy raises scene to 1.
    // Run-time listeners stay behind, and whoever uses a clone has to bind its own.
    std::unique_ptr<Widget> copy = slot.Clone();
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->offsetMin, (Vec2{10, 20}));
    auto* copiedButton = As<Button>(copy->FindChild("button"));
    ASSERT_NE(copiedButton, nullptr);
    EXPECT_NE(copiedButton, &button);
    EXPECT_EQ(copiedButton->DisplayText(), "Build");
    copiedButton->onClick.Invoke();
    EXPECT_EQ(scene, 1);
    EXPECT_EQ(runTime, 0);
}

class BalanceTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        slotTemplate.Place(0, 0, 100, 40);
        slotTemplate.AddChild<Text>("name", "template");
    }
    void Fill(int count) {
        for (int i = 0; i < count; ++i) container.AddChild(slotTemplate.Clone());
    }
    Panel slotTemplate{"slot"};
    Panel container{"content"};
};

// With 2 children and 5 wanted, children 0 and 1 must keep their "filled" text, and 2 to 4 must be
// new clones that read "template".
TEST_F(BalanceTemplatesTest, ContainerEndsWithExactlyTheAmountReusingChildrenInPlace) {
    struct Case {
        std::string name;
        int existing;
        int amount;
        std::size_t kept;  // leading children that must be the very same objects
    };
    const std::vector<Case> cases = {
        {"grow from empty", 0, 3, 0},       {"grow keeps the first ones", 2, 5, 2},
        {"shrink to 0", 4, 0, 0},           {"shrink keeps the first ones", 4, 1, 1},
        {"equal count unchanged", 3, 3, 3}, {"negative counts as 0", 2, -1, 0},
    };
    for (const Case& c : cases) {
        while (container.childCount()) container.RemoveChild(0);
        Fill(c.existing);
        // Both address and text are checked, since a freed address could be handed out again to a
        // new widget. After a shrink, entries from kept onward may point to removed widgets and
        // must not be followed.
        std::vector<Widget*> before;
        for (std::size_t i = 0; i < container.childCount(); ++i) {
            before.push_back(container.child(i));
            As<Text>(container.child(i)->FindChild("name"))->text = "filled " + std::to_string(i);
        }
        UIUtils::BalanceTemplates(slotTemplate, c.amount, container);
        // The negative amount is raised to 0 before the cast, as -1 converted to size_t would be a
        // huge count.
        EXPECT_EQ(container.childCount(), static_cast<std::size_t>(std::max(c.amount, 0))) << c.name;
        for (std::size_t i = 0; i < c.kept; ++i) {
            EXPECT_EQ(container.child(i), before[i]) << c.name;
            EXPECT_EQ(container.child(i)->FindChild("name")->DisplayText(), "filled " + std::to_string(i))
                << c.name;
        }
        for (std::size_t i = c.kept; i < container.childCount(); ++i) {
            EXPECT_EQ(container.child(i)->FindChild("name")->DisplayText(), "template") << c.name;
            EXPECT_EQ(container.child(i)->offsetMax, (Vec2{100, 40})) << c.name;
        }
    }
}

// A small screen: a menu with a button, a hidden panel and a list of slots.
class CanvasTest : public EngineTest {
protected:
    // The base SetUp runs first because scene is used right after it. Positions refer to a 540 by
    // 960 layout at scale 1, so pointer positions in the tests can be read off the Place calls:
    // the build button covers x 20 to 120 and y 860 to 940.
    void SetUp() override {
        EngineTest::SetUp();
        Canvas& canvas = scene->canvas();
        menu = &canvas.root().AddChild<Panel>("menu");
        menu->Stretch();
        build = &menu->AddChild<Button>("buttonBuild", "Build");
        build->Place(20, 860, 100, 80);
        build->onClick.AddListener([this] { ++clicks; });
        content = &menu->AddChild<Panel>("content");
        content->Place(0, 0, 540, 400);
        content->layout = PanelLayout::Vertical;
        content->scrollable = true;
        // This local slot is only a pattern. The list receives clones of it, so it may go out of
        // scope when SetUp ends.
        Panel slot("slot");
        slot.Place(0, 0, 540, 100);
        slot.AddChild<Button>("button").Place(0, 0, 100, 100);
        UIUtils::BalanceTemplates(slot, 6, *content);
        hidden = &menu->AddChild<Panel>("info");
        // Only the panel is switched off. Its button is hidden through its parent, which the
        // refusal test relies on.
        hidden->SetActive(false);
        hiddenButton = &hidden->AddChild<Button>("buttonClose");
        canvas.Register("UIMenu/buttonBuild", *build);
        canvas.Register("UIBuild/content", *content);
        canvas.Register("UIBuild/panelBuildingInfo", *hidden);
        canvas.Register("UIBuild/buttonInfoClose", *hiddenButton);
        Engine::Frame(0.016f);
    }
    Panel* menu = nullptr;
    Button* build = nullptr;
    Panel* content = nullptr;
    Panel* hidden = nullptr;
    Button* hiddenButton = nullptr;
    int clicks = 0;
};

// A path can start at a registered name or at a child of the root, and continues by child index or
// child name. The list has six slots, so index 6 is one past the end.
TEST_F(CanvasTest, PathsResolveThroughFieldsChildIndicesAndNames) {
    Canvas& canvas = scene->canvas();
    struct Case {
        std::string path;
        Widget* expected;
    };
    const std::vector<Case> cases = {
        {"UIMenu/buttonBuild", build},
        {"UIBuild/content", content},
        {"UIBuild/content/2", content->child(2)},
        {"UIBuild/content/2/button", content->child(2)->child(0)},
        {"UIBuild/content/2/0", content->child(2)->child(0)},
        {"menu/buttonBuild", build},
        {"UIBuild/content/6", nullptr},
        {"UIBuild/missing", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        WidgetLookup found = canvas.Resolve(c.path);
        EXPECT_EQ(found.widget, c.expected) << c.path;
        EXPECT_EQ(found.error.empty(), c.expected != nullptr) << c.path << ": " << found.error;
    }
    // A registered widget that was destroyed is reported, not followed.
    canvas.Register("UIBuild/slot", *content->child(5));
    // The pattern is itself a child of the list here. That works because child 0 is among the two
    // that are kept, while the registered child 5 goes.
    UIUtils::BalanceTemplates(*content->child(0), 2, *content);
    EXPECT_EQ(canvas.Resolve("UIBuild/slot").widget, nullptr);
}

TEST_F(CanvasTest, ScriptActionsAreRefusedOnHiddenOrNonInteractableWidgets) {
    Canvas& canvas = scene->canvas();
    struct Case {
        std::string name;
        std::string path;
        bool interactable;
        bool ok;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"a visible button", "UIMenu/buttonBuild", true, true, ""},
        {"not interactable", "UIMenu/buttonBuild", false, false, "widget buttonBuild is not interactable"},
        {"inside a hidden panel", "UIBuild/buttonInfoClose", true, false,
         "widget buttonClose is hidden (inside hidden info)"},
        {"a panel is not clickable", "UIBuild/content", true, false, "widget content cannot be acted on"},
        {"unknown path", "UIMenu/nothing", true, false, "unknown widget path UIMenu/nothing"},
        {"no such slot", "UIBuild/content/9", true, false,
         "unknown widget path UIBuild/content/9 (UIBuild/content has no child 9)"},
    };
    for (const Case& c : cases) {
        // Set in every row, whichever widget its path names, so that the false of the second row
        // does not carry over into the third.
        build->interactable = c.interactable;
        clicks = 0;
        ActionResult result = canvas.Click(c.path);
        EXPECT_EQ(result.ok, c.ok) << c.name;
        EXPECT_EQ(result.error, c.error) << c.name;
        EXPECT_EQ(clicks, c.ok ? 1 : 0) << c.name;
    }
}

TEST_F(CanvasTest, PointerClickLandsOnTheTopMostInteractableWidget) {
    const Vec2 onBuild = {70, 900};
    Input::PushMouseButton(0, true, onBuild);
    Engine::Frame(0.016f);
    EXPECT_TRUE(Utils::IsCursorOverUserInterface());
    Input::PushMouseButton(0, false, onBuild);
    Engine::Frame(0.016f);
    EXPECT_EQ(clicks, 1);

    // Released elsewhere: no click. A cover over the button takes the press.
    Input::PushMouseButton(0, true, onBuild);
    Input::PushMouseButton(0, false, {400, 900});
    Engine::Frame(0.016f);
    // Added last, the cover lies in front of its siblings, so the press goes to it and the count
    // stays at 1 from the first click.
    auto& cover = menu->AddChild<Image>("cover");
    cover.Stretch();
    Input::PushMouseButton(0, true, onBuild);
    Input::PushMouseButton(0, false, onBuild);
    Engine::Frame(0.016f);
    EXPECT_EQ(clicks, 1);
    cover.SetActive(false);
    // This point lies below the list, which ends at 400, and above the button, which starts at
    // 860. The stretched menu panel is still under the cursor but does not count as interface.
    Input::PushMouseMove({300, 700});
    Engine::Frame(0.016f);
    EXPECT_FALSE(Utils::IsCursorOverUserInterface());
}

TEST_F(CanvasTest, ScriptActionsAreRefusedWhereAnotherWidgetCoversTheCentre) {
    Canvas& canvas = scene->canvas();
    auto& toggle = menu->AddChild<Toggle>("toggleSound");
    toggle.Place(140, 860, 80, 80);
    auto& slider = menu->AddChild<Slider>("sliderVolume");
    slider.Place(240, 860, 200, 80);
    canvas.Register("UISettings/toggleSound", toggle);
    canvas.Register("UISettings/sliderVolume", slider);
    // A dialog drawn over the lower half, taking presses; its own button sits on it. A picture
    // that takes no presses lies over everything and hides nothing from a finger.
    auto& dialog = menu->AddChild<Panel>("dialog");
    // The dialog spans y 480 to 960 and so lies over the centres of the button (70, 900), the
    // toggle (180, 900) and the slider (340, 900).
    dialog.Place(0, 480, 540, 480);
    dialog.raycastTarget = true;
    auto& close = dialog.AddChild<Button>("buttonClose");
    close.Place(440, 0, 100, 80);
    auto& glow = menu->AddChild<Image>("glow");
    glow.Stretch();
    glow.raycastTarget = false;
    canvas.Register("UIInfo/panel", dialog);
    Engine::Frame(0.016f);

    struct Case {
        std::string name;
        std::function<ActionResult()> act;
        std::string error;  // "" when it is done
    };
    // The final true asks for the cover check. Without it the same toggle call succeeds further
    // down, although the dialog still lies on top.
    const std::vector<Case> cases = {
        {"click under the dialog", [&] { return canvas.Click("UIMenu/buttonBuild", true); },
         "UIMenu/buttonBuild is covered by UIInfo/panel"},
        {"toggle under the dialog", [&] { return canvas.SetToggle("UISettings/toggleSound", true, true); },
         "UISettings/toggleSound is covered by UIInfo/panel"},
        {"slide under the dialog", [&] { return canvas.Slide("UISettings/sliderVolume", 0.5f, true); },
         "UISettings/sliderVolume is covered by UIInfo/panel"},
        {"the dialog's own button", [&] { return canvas.Click("UIInfo/panel/buttonClose", true); }, ""},
        {"a list slot above the dialog", [&] { return canvas.Click("UIBuild/content/1/button", true); }, ""},
    };
    for (const Case& c : cases) {
        const ActionResult result = c.act();
        EXPECT_EQ(result.ok, c.error.empty()) << c.name;
        EXPECT_EQ(result.error, c.error) << c.name;
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_TRUE(canvas.SetToggle("UISettings/toggleSound", true).ok) << "a screen test reaches past the dialog";
    EXPECT_TRUE(toggle.isOn());

    // A button in front of the dialog is pressed, and the covering widget is named by the path
    // of its nearest registered ancestor.
    auto& front = menu->AddChild<Panel>("front");
    // This strip spans y 850 to 950, so it lies over the centre of the build button but not over
    // that of the dialog's button, (490, 520).
    front.Place(0, 850, 540, 100);
    auto& tip = front.AddChild<Image>("tip");
    tip.Stretch();
    tip.raycastTarget = true;
    canvas.Register("UIHelper/front", front);
    Engine::Frame(0.016f);
    EXPECT_EQ(canvas.Click("UIInfo/panel/buttonClose", true).ok, true);
    EXPECT_EQ(canvas.Click("UIMenu/buttonBuild", true).error, "UIMenu/buttonBuild is covered by UIHelper/front/tip");
    // Once the dialog and the tip are gone, the finger reaches the button.
    dialog.SetActive(false);
    front.SetActive(false);
    // No frame runs between hiding the two panels and this click, so the cover check has to see
    // the change at once.
    EXPECT_TRUE(canvas.Click("UIMenu/buttonBuild", true).ok);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, LayoutScalesTheReferenceToTheWindow) {
    // Twice the layout size in both directions gives scale 2. The button's corners (20, 860) and
    // (120, 940) become (40, 1720) and (240, 1880), and the second slot moves from y 100 to 200 to
    // y 200 to 400.
    Engine::SetScreenSize(1080, 1920);
    EXPECT_FLOAT_EQ(scene->canvas().scale(), 2);
    EXPECT_EQ(build->rect(), (Rect{{40, 1720}, {240, 1880}}));
    EXPECT_EQ(content->child(1)->rect(), (Rect{{0, 200}, {1080, 400}}));
    // A wider window keeps the scale of the height and widens the root.
    Engine::SetScreenSize(1000, 960);
    // The height gives 960 / 960 = 1, where the width would give about 1.85. The list has a fixed
    // width, so its slots stay 540 wide.
    EXPECT_FLOAT_EQ(scene->canvas().scale(), 1);
    EXPECT_EQ(content->child(0)->rect().Width(), 540);
}

TEST_F(CanvasTest, ScrollPanelScrollsByWheelAndDragWithinItsContent) {
    // Six slots of 100 in a view of 400: at most 200 to scroll.
    Input::PushMouseMove({300, 100});
    Input::PushWheel(-1);
    Engine::Frame(0.016f);
    EXPECT_FLOAT_EQ(content->scrollOffset, 60);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 0);  // taken by the list
    // Dragging up by 300 from an offset of 60 would give 360, so the expected 200 shows the clamp.
    // Press, move and release are all handled in the one frame.
    Input::PushMouseButton(0, true, {300, 300});
    Input::PushMouseMove({300, 0});
    Input::PushMouseButton(0, false, {300, 0});
    Engine::Frame(0.016f);
    EXPECT_FLOAT_EQ(content->scrollOffset, 200);
    // Outside the list the wheel goes to the map.
    Input::PushMouseMove({300, 700});
    Input::PushWheel(2);
    Engine::Frame(0.016f);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 2);
}

TEST_F(CanvasTest, ShowAndHideSlideAndEndInTheirStates) {
    struct Case {
        std::string clips;
        bool active;
        Vec2 offset;
    };
    const std::vector<Case> cases = {
        {"Show", true, {0, 0}},
        {"Show Hide", false, {0, 960}},
        {"Hide", false, {0, 960}},
        {"Hide Show", true, {0, 0}},
    };
    for (const Case& c : cases) {
        // A row that ends with Hide leaves the panel inactive and moved by 960, so each row first
        // brings it back to the fully shown state.
        hidden->SetActive(true);
        hidden->animation.Play("Show");
        hidden->animation.Finish();
        std::size_t from = 0;
        // Splits the row at blanks. For "Show Hide" the first pass takes 4 characters and
        // continues at 5; the second finds no blank, takes the rest and sets from to the length,
        // 9, which ends the loop.
        while (from < c.clips.size()) {
            std::size_t space = c.clips.find(' ', from);
            std::string clip =
                c.clips.substr(from, space == std::string::npos ? std::string::npos : space - from);
            EXPECT_TRUE(hidden->animation.Play(clip));
            Engine::Frame(0.1f);  // half way, then the next clip turns round from there
            from = space == std::string::npos ? c.clips.size() : space + 1;
        }
        RunFrames({0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
        EXPECT_FALSE(hidden->animation.isPlaying()) << c.clips;
        EXPECT_EQ(hidden->activeSelf(), c.active) << c.clips;
        EXPECT_EQ(hidden->animationOffset, c.offset) << c.clips;
    }
    EXPECT_FALSE(hidden->animation.Play("Spin"));
}

TEST_F(CanvasTest, DropdownOpensAndAnOptionIsChosenByPointer) {
    auto& chooser = menu->AddChild<Dropdown>("dropdownPlace");
    chooser.Place(100, 500, 200, 40);
    chooser.AddOptions({"None", "Mine", "Farm"});
    std::vector<int> chosen;
    chooser.onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
    scene->canvas().Register("UIPeoples/dropdownPlace", chooser);
    Engine::Frame(0.016f);
    Input::PushMouseButton(0, true, {150, 520});
    Input::PushMouseButton(0, false, {150, 520});
    Engine::Frame(0.016f);
    EXPECT_TRUE(chooser.expanded());
    // Rows are 40 high and begin at the chooser's lower edge, 540. The third spans 620 to 660, so
    // 640 hits its middle and picks index 2.
    const Vec2 farm = {150, 540 + 40 * 2 + 20};  // third row below the chooser
    Input::PushMouseButton(0, true, farm);
    Input::PushMouseButton(0, false, farm);
    Engine::Frame(0.016f);
    EXPECT_FALSE(chooser.expanded());
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    // Choosing by path is stricter than SetValue: index 3 of three options is refused, not clamped
    // to 2, and nothing is reported.
    EXPECT_FALSE(scene->canvas().Choose("UIPeoples/dropdownPlace", 3).ok);
    EXPECT_TRUE(scene->canvas().Choose("UIPeoples/dropdownPlace", 1).ok);
    EXPECT_EQ(chosen, (std::vector<int>{2, 1}));
}

TEST_F(CanvasTest, SliderFollowsTheDragAcrossItsTrack) {
    auto& slider = menu->AddChild<Slider>("sliderWorkers", 0, 10);
    slider.Place(20, 600, 500, 30);
    slider.SetWholeNumbers(true);
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    Engine::Frame(0.016f);
    // The track runs from x 20 to 520, so the press gives (270 - 20) / 500 = 0.5, which is 5 of
    // 10. The drag then leaves the slider to the right and below, yet it is still followed and
    // stops at 10.
    Input::PushMouseButton(0, true, {270, 615});
    Input::PushMouseMove({1000, 700});
    Input::PushMouseButton(0, false, {1000, 700});
    Engine::Frame(0.016f);
    EXPECT_EQ(heard, (std::vector<float>{5, 10}));
}

}  // namespace

namespace {

TEST_F(CanvasTest, ListSlotButtonsClickUnlessTheyAreDraggedAndMayClearTheirOwnList) {
    Widget* slotButton = content->child(1)->child(0);
    int slotClicks = 0;
    // Shrinking to 0 also removes child 0, which serves as the pattern, and the button being
    // clicked. The count is raised first and nothing follows the clearing, so the handler needs
    // nothing from the button afterwards.
    Extensions::SetListener(As<Button>(slotButton)->onClick, [&] {
        ++slotClicks;
        UIUtils::BalanceTemplates(*content->child(0), 0, *content);  // the handler's own button goes
    });
    // A press that travels along the list scrolls it instead of clicking.
    Input::PushMouseButton(0, true, {50, 150});
    Input::PushMouseMove({50, 120});
    Input::PushMouseButton(0, false, {50, 120});
    Engine::Frame(0.016f);
    EXPECT_EQ(slotClicks, 0);
    EXPECT_FLOAT_EQ(content->scrollOffset, 30);
    // A still press clicks; the button is destroyed by its own handler without harm.
    Input::PushMouseButton(0, true, {50, 150});
    Input::PushMouseButton(0, false, {50, 150});
    Engine::Frame(0.016f);
    EXPECT_EQ(slotClicks, 1);
    EXPECT_EQ(content->childCount(), 0u);
}

}  // namespace
