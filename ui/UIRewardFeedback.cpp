/*
 * Shows gains as labels that rise, then fly to a counter or fade, and shows achievements on a
 * banner. ShowGain adds an entry to flights and a label to gains; Update ages the entries, removes
 * finished ones and places the rest. Entry i belongs to child i of gains, so both must be added to
 * and removed from together. Pending sums what a counter should still hold back, which is how the
 * figures on the map wait for the labels.
 */
#include "ui/UIRewardFeedback.h"

#include <algorithm>
#include <cmath>

#include "economy/Ledger.h"
#include "economy/ResourceTracking.h"
#include "platform/ui/Canvas.h"
#include "state/ContentTexts.h"
#include "state/Texts.h"
#include "ui/DialogQueue.h"
#include "ui/ScreenStyle.h"
#include "ui/UIMenu.h"
#include "ui/UIResourceTracked.h"

namespace {
constexpr float labelWidth = 340;
constexpr float labelHeight = 44;
constexpr float riseBy = 30;
constexpr Vec2 firstStart{(Canvas::referenceWidth - labelWidth) / 2, 400};

std::string GainText(const ScriptableItem& item, int64_t amount) {
    const std::string& name = ContentTexts::Name(item);
    return Texts::Format("reward.gain", {{"amount", Texts::Number(amount)}, {"item", name.empty() ? item.name : name}});
}

Color Faded(Color color, float alpha) {
    // Place passes values above 1 while a label appears; the clamp keeps those from making the
    // colour stronger than its own alpha.
    color.a *= std::clamp(alpha, 0.0f, 1.0f);
    return color;
}
}  // namespace

UIRewardFeedback::UIRewardFeedback(Widget& parent) : parent(parent) {
    singleton = this;
}

UIRewardFeedback::~UIRewardFeedback() {
    if (singleton == this) singleton = nullptr;
}

void UIRewardFeedback::Awake() {
    gains = &field(parent.AddChild<Panel>("gains"));
    gains->Stretch();  // takes no taps: the labels only pass over the game

    banner = &field(parent.AddChild<Panel>("banner"));
    // Where the info line shows, which says the same: clear of the strip and the wheel's button.
    banner->Place(148, 72, 300, 64);
    banner->backgroundColor = ScreenStyle::achievementColor;
    // The banner ends at 136, so an offset of -150 puts it wholly above the top edge.
    banner->animation.hiddenOffset = {0, -150};
    banner->SetActive(false);
    textBanner = &field(banner->AddChild<Text>("textBanner"));
    textBanner->Stretch(6);
    textBanner->fontSize = 22;
    textBanner->color = ScreenStyle::darkText;
}

void UIRewardFeedback::ShowGain(const ScriptableItem& item, int64_t amount, PlayerHooks::GainKind kind) {
    // No entry is made, so Pending holds nothing back and the counter shows the goods at once.
    if (kind == PlayerHooks::GainKind::arrived && DialogQueue::AnyOpen()) return;
    // Shop stock gets no counter, so its label rises and fades and no figure is held back for it.
    const Counter counter = kind == PlayerHooks::GainKind::shopStock ? Counter::none : CounterOf(item);
    // Goods arriving in quick loads add up on one label while it still rises.
    for (size_t i = 0; i < flights.size(); ++i) {
        Gain& flight = flights[i];
        // A label that has begun to fly is left alone and the goods get a new one. Adding to a
        // label does not reset its age, so a steady stream cannot keep it in the middle.
        if (flight.item != &item || flight.counter != counter || flight.age >= riseSeconds) continue;
        flight.amount += amount;
        As<Text>(gains->child(i)->FindChild("text"))->text = GainText(item, flight.amount);
        return;
    }
    // Labels still rising push the new one down by 50 each: with two of them it starts at 500
    // instead of 400.
    const auto rising = std::count_if(flights.begin(), flights.end(),
                                      [](const Gain& flight) { return flight.age < riseSeconds; });
    const Vec2 start{firstStart.x, firstStart.y + static_cast<float>(rising) * (labelHeight + 6)};
    flights.push_back({&item, amount, counter, 0, start});

    Panel& label = gains->AddChild<Panel>(std::to_string(flights.size() - 1));
    label.Place(start.x, start.y, labelWidth, labelHeight);
    label.backgroundColor = ScreenStyle::gainColor;
    Text& text = label.AddChild<Text>("text", GainText(item, amount));
    text.Stretch(4);
    text.fontSize = 28;
    text.color = ScreenStyle::gainText;
    // Placed at age 0, where the alpha is 0, so the label does not flash at full strength before
    // the next update.
    Place(flights.back(), label);
}

void UIRewardFeedback::ShowAchievement(const std::string& title) {
    textBanner->text = Texts::Format("reward.achievement", {{"title", title}});
    banner->animation.Play("Show");
    // A second achievement takes over the banner's text and starts its time again.
    bannerLeft = bannerSeconds;
}

void UIRewardFeedback::Update(float dt) {
    if (bannerLeft > 0) {
        bannerLeft -= dt;
        // Reached once per showing, as the time left is then no longer above 0.
        if (bannerLeft <= 0) banner->animation.Play("Hide");
    }
    // Backwards, so a removal does not shift the entries still to be visited.
    for (size_t i = flights.size(); i-- > 0;) {
        Gain& flight = flights[i];
        flight.age += dt;
        // A gain with a counter lasts 1.8 seconds, the last 0.6 for counting up; one without is
        // gone after 1.2.
        const float end = riseSeconds + flySeconds + (flight.counter == Counter::none ? 0 : countSeconds);
        if (flight.age >= end) {
            flights.erase(flights.begin() + static_cast<std::ptrdiff_t>(i));
            gains->RemoveChild(i);
        }
    }
    for (size_t i = 0; i < flights.size(); ++i) {
        // Names are positions, so they are given anew after removals; otherwise the next label
        // could get a name already in use.
        gains->child(i)->name = std::to_string(i);
        Place(flights[i], *gains->child(i));
    }
}

UIRewardFeedback::Counter UIRewardFeedback::CounterOf(const ScriptableItem& item) {
    const auto* resource = dynamic_cast<const ScriptableResource*>(&item);
    if (!resource) return Counter::none;  // tools, boosts, heroes: no counter on the map
    // A resource without storage is paid as coins.
    if (!Global::HasStorage(resource)) return Counter::coins;
    if (resource->storageType == StorageType::bank) return Counter::dollars;
    // A stored resource has a row to fly to only while the player follows it.
    return ResourceTracking::IsTracked(resource->name) ? Counter::followed : Counter::none;
}

const Widget* UIRewardFeedback::CounterWidget(const Gain& gain) {
    const UIMenu* menu = UIMenu::singleton;
    switch (gain.counter) {
        case Counter::coins:
            return menu ? menu->textCoinsValue->parent() : nullptr;
        case Counter::dollars:
            return menu ? menu->textDollars->parent() : nullptr;
        case Counter::followed: {
            if (!UIResourceTracked::singleton) return nullptr;
            const std::vector<Resource>& followed = Global::resourceTracked;
            // Row i of the strip shows entry i of this list, so the position found here is also
            // the widget's.
            for (size_t i = 0; i < followed.size(); ++i)
                if (followed[i].name == gain.item->name) return UIResourceTracked::singleton->content->child(i);
            return nullptr;
        }
        case Counter::none:
            break;
    }
    return nullptr;
}

int64_t UIRewardFeedback::Held(const Gain& gain) const {
    if (gain.counter == Counter::none) return 0;
    // The share already counted up, negative until the label lands. For a gain of 150 at 1.5
    // seconds it is 0.5, so 75 is still held back; at 1.8 seconds nothing is.
    const float counting = (gain.age - riseSeconds - flySeconds) / countSeconds;
    if (counting <= 0) return gain.amount;
    // The cap keeps an entry older than its end from giving a negative amount.
    const double left = static_cast<double>(gain.amount) * (1.0 - std::min(1.0f, counting));
    return static_cast<int64_t>(std::llround(left));
}

int64_t UIRewardFeedback::Pending(Counter counter, const std::string& resourceName) {
    if (!singleton) return 0;
    int64_t pending = 0;
    // The name matters only for followed resources, where many rows share one counter kind; coins
    // and dollars add up whatever the item.
    for (const Gain& gain : singleton->flights)
        if (gain.counter == counter && (counter != Counter::followed || gain.item->name == resourceName))
            pending += singleton->Held(gain);
    return pending;
}

// Window pixels to the reference units the labels are placed in.
Vec2 UIRewardFeedback::ToReference(const Widget& widget) const {
    const Rect& layer = gains->rect();
    // A layer twice as wide as the reference gives 2, and pixel distances are halved. A layer
    // without a width yet gives 1, which avoids dividing by zero.
    const float scale = layer.Width() > 0 ? layer.Width() / Canvas::referenceWidth : 1;
    const Rect& rect = widget.rect();
    const Vec2 centre{(rect.min.x + rect.max.x) / 2, (rect.min.y + rect.max.y) / 2};
    return {(centre.x - layer.min.x) / scale, (centre.y - layer.min.y) / scale};
}

// Rises and shows; then flies to its counter and goes, or, with none, rises on and fades.
void UIRewardFeedback::Place(const Gain& gain, Widget& label) const {
    Vec2 at = gain.start;
    float alpha = 1;
    // Looked up on each call, so the label follows a row that moves, and fades if its counter
    // disappears during the flight.
    const Widget* target = CounterWidget(gain);
    if (gain.age < riseSeconds) {
        const float t = gain.age / riseSeconds;
        at.y -= riseBy * t;
        // Fully visible after a quarter of the rise, 0.15 seconds.
        alpha = t * 4;
    } else if (gain.age < riseSeconds + flySeconds) {
        const float t = (gain.age - riseSeconds) / flySeconds;
        // Keeps the full rise of 30, so the flight begins where the rise ended, without a jump.
        at.y -= riseBy;
        if (target) {
            const Vec2 goal = ToReference(*target);
            // Starts slowly and speeds up: halfway through the time a quarter of the way is
            // covered.
            const float eased = t * t;
            // Half the label's size is taken off because positions are top left corners while the
            // goal is the counter's centre.
            at.x += (goal.x - labelWidth / 2 - at.x) * eased;
            at.y += (goal.y - labelHeight / 2 - at.y) * eased;
            alpha = 1 - 0.4f * t;
        } else {
            at.y -= riseBy * t;
            alpha = 1 - t;
        }
    }
    // While the counter counts up the label is hidden but not removed, so that entries and
    // children keep matching.
    label.SetActive(gain.age < riseSeconds + flySeconds);
    label.Place(at.x, at.y, labelWidth, labelHeight);
    auto& panel = static_cast<Panel&>(label);
    panel.backgroundColor = Faded(ScreenStyle::gainColor, alpha);
    As<Text>(label.FindChild("text"))->color = Faded(ScreenStyle::gainText, alpha);
}
