/*
 * Fills one dialog with the closing title and text of a story quest and hands it to the dialog
 * queue. The widgets are made in Awake, so Show and Close may run only after it.
 */
#include "quests/UIChapterEnd.h"

#include "state/ContentTexts.h"
#include "ui/ContentLanguage.h"
#include "ui/DialogQueue.h"
#include "ui/FixedText.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"

UIChapterEnd::~UIChapterEnd() {
    // Awake of a later instance takes the pointer over, so an older one being destroyed must leave
    // it alone.
    if (singleton == this) singleton = nullptr;
}

void UIChapterEnd::Awake() {
    singleton = this;
    panel = &field(ScreenStyle::AddDialog(parent, "panel", 490));
    Panel& box = ScreenStyle::DialogBox(*panel);
    const ScreenFields inside = field.Inside(*panel);
    textTitle = &inside(ScreenStyle::AddTitle(box, ""));
    // Room for a title of two lines: the story's last one runs long in French and German.
    textTitle->offsetMax.y = 100;
    textTitle->fontSize = 30;
    textBody = &inside(ScreenStyle::AddParagraph(box, "textBody", "", 104, 290));
    textBody->fontSize = 24;
    buttonContinue = &inside(ScreenStyle::AddDialogButton(box, "buttonContinue", "", 410));
    FixedText::Bind(*buttonContinue->label(), "chapterEnd.continue");
    buttonContinue->onClick.AddSceneListener([this] {
        UIAudio::Click();
        Close();
    });
}

void UIChapterEnd::Show(const ScriptableQuest& ended) {
    if (!ended.EndsChapter()) return;
    // Only the address is kept, so the quest must outlive the dialog. A second call before Close
    // replaces the quest and both texts in the same panel.
    quest = &ended;
    ContentLanguage::Apply(*textTitle, ContentTexts::Choose(ContentTexts::ChapterEndTitles(ended)));
    ContentLanguage::Apply(*textBody, ContentTexts::Choose(ContentTexts::ChapterEndTexts(ended)));
    DialogQueue::Open(*panel);
}

void UIChapterEnd::Close() {
    quest = nullptr;
    panel->SetActive(false);
}
