#pragma once
// One dialog at a time. Every dialog the game opens by itself (the start notices, the chapter
// texts, the time-away yield, the quest on start, the rate prompt, the gift offer) asks here:
// it opens at once when no other is open, else once those before it have been closed. A dialog
// that waits for a quiet moment opens only when no other is waiting and no screen is open.
// Without a queue in the scene (screen tests) a dialog simply opens.
#include <deque>

#include "platform/engine/Component.h"
#include "platform/ui/Panel.h"

class DialogQueue : public Component {
public:
    enum class When { next, quiet };

    static inline DialogQueue* singleton = nullptr;

    DialogQueue();
    ~DialogQueue() override;

    // A dialog already open or waiting is not queued twice; a quiet dialog asked for again as
    // next moves up.
    static void Open(Panel& dialog, When when = When::next);
    // Takes a waiting dialog out of the line (it is no longer wanted).
    static void Withdraw(Panel& dialog);
    // Whether a queued dialog is open now.
    static bool AnyOpen();
    // No dialog open or waiting and no screen open: a moment to offer something.
    static bool Quiet();

    void Update(float dt) override;

private:
    struct Waiting {
        Panel* dialog;
        When when;
    };
    static bool ScreenOpen();
    void OpenNext();

    Panel* open = nullptr;
    std::deque<Waiting> waiting;
};
