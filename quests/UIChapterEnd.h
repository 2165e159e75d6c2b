#pragma once
// The end of a chapter: once the reward of a chapter's last story quest is claimed, a panel says
// what the town achieved and what comes next, with a Continue button. It waits its turn in the
// dialog queue, so it never opens over another dialog.
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "state/ContentDefinitions.h"
#include "ui/ScreenFields.h"

class UIChapterEnd : public Component {
public:
    static inline UIChapterEnd* singleton = nullptr;

    explicit UIChapterEnd(Widget& parent) : parent(parent) {}
    ~UIChapterEnd() override;

    void Awake() override;
    // The closing texts of the quest, in the player's language; a quest that ends no chapter
    // shows nothing.
    void Show(const ScriptableQuest& quest);
    void Close();

    const ScriptableQuest* quest = nullptr;  // the chapter's last quest shown, or waiting
    Panel* panel = nullptr;
    Text* textTitle = nullptr;
    Text* textBody = nullptr;
    Button* buttonContinue = nullptr;

private:
    Widget& parent;
    const ScreenFields field{*this, "UIChapterEnd"};
};
