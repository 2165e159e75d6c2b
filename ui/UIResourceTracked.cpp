/*
 * Keeps one row per followed resource and refills all of them on each update. The rows follow the
 * order of Global::resourceTracked, and UIRewardFeedback relies on that order to find the row a
 * gain flies to. Amounts still on their way there are held back here, so the figure rises as the
 * gain lands.
 */
#include "ui/UIResourceTracked.h"

#include <algorithm>

#include "platform/engine/Scene.h"
#include "state/Formatting.h"
#include "state/Global.h"
#include "ui/UIResourceTrackedSlot.h"
#include "ui/UIRewardFeedback.h"
#include "ui/WidgetHelpers.h"

namespace {
constexpr float topBarHeight = 64;
constexpr float stripRows = 12;  // room for every resource of the town
}  // namespace

UIResourceTracked::UIResourceTracked(Widget& parent) : parent(parent) {
    // The first instance keeps the pointer; a later one does not replace it.
    if (!singleton) singleton = this;
}

UIResourceTracked::~UIResourceTracked() {
    if (singleton == this) singleton = nullptr;
}

void UIResourceTracked::Awake() {
    // Down the left edge under the top bar; the map between the rows still takes the taps.
    content = &field(parent.AddChild<Panel>("content"));
    // Twelve rows of 40 with gaps of 4 make 528, from 72 down to 600.
    content->Place(8, topBarHeight + 8, UIResourceTrackedSlot::width,
                   stripRows * (UIResourceTrackedSlot::height + 4));
    content->layout = PanelLayout::Vertical;
    content->spacing = 4;
    slotTemplate = UIResourceTrackedSlot::CreateTemplate();
}

void UIResourceTracked::Update(float /*dt*/) {
    const std::vector<Resource>& tracked = Global::resourceTracked;
    UIUtils::BalanceTemplates(*slotTemplate, static_cast<int>(tracked.size()), *content);
    for (size_t i = 0; i < tracked.size(); ++i) {
        UIResourceTrackedSlot slot(*content->child(i));
        slot.image->sprite = tracked[i].item ? tracked[i].item->image : nullptr;
        const int index = Global::FindResourceIndexInGlobalList(tracked[i].name);
        // A resource missing from the global list shows as 0.
        const int64_t stored = index >= 0 ? Global::resources[index].amount : 0;
        const int64_t arriving = UIRewardFeedback::Pending(UIRewardFeedback::Counter::followed, tracked[i].name);
        // With 500 stored and 150 arriving the row shows 350. If spending leaves 100 stored, the
        // difference is negative and 0 is shown.
        slot.textAmount->text = UIUtils::LongToString(std::max<int64_t>(0, stored - arriving));
    }
}
