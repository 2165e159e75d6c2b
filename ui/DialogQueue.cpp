/*
 * Holds the dialog now open and a line of those waiting, and shows them one by one. Open adds to
 * the line and tries at once to show something; Update tries again each time it runs, which is how
 * a closed dialog is noticed, since nothing reports the closing here. The queue keeps bare
 * pointers, so a waiting panel has to outlive its wait or be withdrawn.
 */
#include "ui/DialogQueue.h"

#include <algorithm>

#include "ui/UIMenu.h"

DialogQueue::DialogQueue() {
    singleton = this;
}

DialogQueue::~DialogQueue() {
    // A newer queue may have taken the place already; only the current one clears it.
    if (singleton == this) singleton = nullptr;
}

void DialogQueue::Open(Panel& dialog, When when) {
    DialogQueue* queue = singleton;
    if (!queue) {
        dialog.SetActive(true);
        return;
    }
    if (queue->open == &dialog && dialog.activeSelf()) return;
    auto listed = std::find_if(queue->waiting.begin(), queue->waiting.end(),
                               [&](const Waiting& entry) { return entry.dialog == &dialog; });
    if (listed != queue->waiting.end()) {
        // Promotion keeps the place in line: with A quiet, B next and C quiet, asking for A as
        // next opens A before B.
        if (when == When::next) listed->when = When::next;
        return;
    }
    queue->waiting.push_back({&dialog, when});
    queue->OpenNext();
}

void DialogQueue::Withdraw(Panel& dialog) {
    if (!singleton) return;
    std::erase_if(singleton->waiting, [&](const Waiting& entry) { return entry.dialog == &dialog; });
}

bool DialogQueue::AnyOpen() {
    return singleton && singleton->open && singleton->open->activeSelf();
}

bool DialogQueue::Quiet() {
    if (ScreenOpen()) return false;
    return !singleton || (!AnyOpen() && singleton->waiting.empty());
}

bool DialogQueue::ScreenOpen() {
    return UIMenu::singleton && UIMenu::singleton->lastMenuShown;
}

void DialogQueue::Update(float /*dt*/) {
    OpenNext();
}

// The dialogs asked for as next go in their order; a quiet one only when none of them is left
// and no screen is open.
void DialogQueue::OpenNext() {
    if (open && open->activeSelf()) return;
    open = nullptr;
    auto entry = std::find_if(waiting.begin(), waiting.end(),
                              [](const Waiting& listed) { return listed.when == When::next; });
    if (entry == waiting.end()) {
        if (ScreenOpen() || waiting.empty()) return;
        entry = waiting.begin();
    }
    open = entry->dialog;
    // Taken out before it is shown, so the same dialog can be asked for again later.
    waiting.erase(entry);
    open->SetActive(true);
}
