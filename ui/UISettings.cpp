/*
 * Builds the gear button, the settings dialog and the new-game confirmation once in Awake; after
 * that the click handlers show and hide panels, open links or start a new game. The scene data has
 * to be read before a link is opened, and Awake has to run before the panels are used, because
 * their pointers are null until then. The message switches share their state with the Global flags
 * and the preference store. A confirmed new game goes through GameSaving first, then the session
 * callbacks, then the menu.
 */
#include "ui/UISettings.h"

#include "economy/ResourceTracking.h"
#include "platform/engine/Scene.h"
#include "platform/services/LinkOpener.h"
#include "platform/store/PreferenceStore.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "state/PlayerHooks.h"
#include "state/SaveStore.h"
#include "ui/FixedText.h"
#include "ui/GameSaving.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"
#include "ui/UIMenu.h"
#include "ui/UIRateUs.h"
#include "ui/WidgetFactory.h"

namespace {

// Kept at namespace scope because the gear button is given its address, which must stay valid as
// long as the button exists.
const Sprite gearPicture{"ui/settings.png"};
// The lowest row, New game, starts at savesRowY + 64 = 852, which leaves 80 units for the button
// and the margin under it. A further row needs a taller box.
constexpr float settingsBoxHeight = 932;
constexpr Color warningColor{0.76f, 0.33f, 0.22f, 1};

void CheckHttpsLink(SceneData& data, const char* key, const std::string& link) {
    if (link.rfind("https://", 0) != 0 || !IsOpenableLink(link))
        data.Problem(key, "must be an https:// link without spaces");
}

// The caption takes no presses itself, so it cannot block a control it overlaps.
Text& AddCaption(Panel& box, const std::string& name, const std::string& key, float x, float y, float width) {
    Text& text = WidgetFactory::AddText(box, name, x, y, width, 40, 26, TextAlignment::Left);
    text.raycastTarget = false;
    return FixedText::Bind(text, key);
}

}  // namespace

// Both links are stored before they are checked: a bad one is reported as a problem but still
// stays in sceneData.
void UISettings::ReadSceneData(SceneData& data) {
    sceneData.chatInviteLink = data.String("chatInviteLink");
    sceneData.photoPageLink = data.String("photoPageLink");
    CheckHttpsLink(data, "chatInviteLink", sceneData.chatInviteLink);
    CheckHttpsLink(data, "photoPageLink", sceneData.photoPageLink);
}

// Keeps references to both arguments, so the parent and the menu must outlive this component. The
// widgets are made later, in Awake.
UISettings::UISettings(Widget& parent, UIMenu& menu) : parent(parent), menu(menu) {}

// Needs the menu's animTop to exist already, since the gear becomes its child.
void UISettings::Awake() {
    // In the top bar between the dollars and the free workers, so it slides away with the bar.
    buttonSettingsOpen = &field(menu.animTop->AddChild<Button>("buttonSettingsOpen"));
    buttonSettingsOpen->Place(278, 8, 48, 48);
    buttonSettingsOpen->sprite = &gearPicture;
    buttonSettingsOpen->color = ScreenStyle::untinted;
    buttonSettingsOpen->onClick.AddSceneListener([this] { OnClickButtonSettingsOpen(); });
    BuildSettingsPanel();
    BuildNewGameConfirm();
}

// Lays the rows out from top to bottom at fixed heights, so moving or adding one means shifting
// those below by hand. The links end at 724 + 56 = 780 and New game starts at 852; the space from
// savesRowY, 788, stays free for the saves buttons.
void UISettings::BuildSettingsPanel() {
    panelSettings = &field(ScreenStyle::AddDialog(parent, "panelSettings", settingsBoxHeight));
    Panel& box = ScreenStyle::DialogBox(*panelSettings);
    FixedText::Bind(ScreenStyle::AddTitle(box, ""), "settings.title");
    buttonSettingsClose = &field(WidgetFactory::AddButton(box, "buttonSettingsClose", "X", 416, 12, 48, 48));
    buttonSettingsClose->color = warningColor;
    buttonSettingsClose->label()->color = ScreenStyle::lightText;
    buttonSettingsClose->onClick.AddSceneListener([this] { OnClickButtonSettingsClose(); });

    // Sound: the mute button beside the caption, a slider per volume.
    textVolume = &field(AddCaption(box, "textVolume", "settings.0", 24, 84, 300));
    // May be null when there is no audio component. The controls are then still built, so the
    // layout stays the same, but nothing is connected to them.
    UIAudio* audio = UIAudio::singleton;
    // The sound controls are the audio component's fields.
    const ScreenFields audioField(*this, "UIAudio");
    Button& buttonVolume = WidgetFactory::AddButton(box, "buttonVolume", "", 392, 76, 56, 56);
    buttonVolume.color = ScreenStyle::untinted;
    audioField(buttonVolume);
    textMusic = &field(AddCaption(box, "textMusic", "settings.1", 24, 144, 130));
    textSounds = &field(AddCaption(box, "textSounds", "settings.2", 24, 200, 130));
    // A slider runs from x = 160 to 448, ending level with the mute button (392 + 56). The 130
    // wide captions end at 154, just before it.
    auto addSlider = [&](const char* name, float y) -> Slider& {
        Slider& slider = audioField(box.AddChild<Slider>(name, 0.0f, 1.0f));
        slider.Place(160, y, 288, 32);
        slider.fillColor = ScreenStyle::tabColor;
        return slider;
    };
    Slider& sliderMusic = addSlider("sliderMusic", 148);
    Slider& sliderSounds = addSlider("sliderSounds", 204);
    // The audio component receives the widgets themselves; no slider value is set or listened to
    // here. The listener holds a plain pointer, so the component must still exist when the button
    // is pressed.
    if (audio) {
        buttonVolume.onClick.AddSceneListener([audio] { audio->OnClickButtonVolume(); });
        audio->buttonVolume = &buttonVolume;
        audio->sliderMusic = &sliderMusic;
        audio->sliderSounds = &sliderSounds;
    }

    // The language buttons are UILanguages' own; they go into this row.
    textLanguages = &field(AddCaption(box, "textLanguages", "settings.4", 24, 250, 400));
    panelLanguages = &field(WidgetFactory::AddPanel(box, "panelLanguages", 24, 290, 440, 120));

    textNotifications = &field(AddCaption(box, "textNotifications", "settings.3", 24, 416, 400));
    // The switches are 44 high and 48 apart, from 456 to 600. The last ends at 644, above the
    // links at 660.
    toggleShowIdleAway = &AddSwitch(box, "toggleShowIdleAway", "settings.showIdleAway", 456,
                                    Global::showIdleAway, "Notifications_IdleAway");
    toggleShowInfoPanel = &AddSwitch(box, "toggleShowInfoPanel", "settings.showInfoPanel", 504,
                                     Global::showInfoPanel, "Notifications_InfoPanel");
    toggleShowPushMessage = &AddSwitch(box, "toggleShowPushMessage", "settings.showPushMessage", 552,
                                       Global::showPushMessage, "Notifications_PushMessage");
    toggleShowQuestOnStart = &AddSwitch(box, "toggleShowQuestOnStart", "settings.showQuestOnStart", 600,
                                        Global::showQuestOnStart, "Notifications_QuestOnStart");

    // Two columns of 208 wide buttons, at x = 24 and 248, leave a gap of 16 between them.
    buttonOpenPanelRateUs = &AddLinkButton(box, "buttonOpenPanelRateUs", "settings.rateUs", 24, 660,
                                           &UISettings::OnClickButtonOpenPanelRateUs);
    buttonOpenMarket =
        &AddLinkButton(box, "buttonOpenMarket", "settings.storePage", 248, 660, &UISettings::OpenMarket);
    buttonOpenDiscord =
        &AddLinkButton(box, "buttonOpenDiscord", "settings.chat", 24, 724, &UISettings::OpenDiscord);
    buttonOpenInstagram =
        &AddLinkButton(box, "buttonOpenInstagram", "settings.photos", 248, 724, &UISettings::OpenInstagram);

    buttonNewGame = &field(ScreenStyle::AddDialogButton(box, "buttonNewGame", "", savesRowY + 64));
    FixedText::Bind(*buttonNewGame->label(), "settings.newGame");
    buttonNewGame->color = warningColor;
    buttonNewGame->label()->color = ScreenStyle::lightText;
    buttonNewGame->onClick.AddSceneListener([this] { OnClickButtonNewGame(); });
}

// Reads the setting once, for the starting position, and writes it on each change. The listener
// keeps a reference to the setting and the bare key pointer, so both must outlive the toggle: pass
// a lasting variable and a string literal, not a local or a temporary string.
Toggle& UISettings::AddSwitch(Panel& box, const char* name, const std::string& captionKey, float y,
                              bool& setting, const char* key) {
    Toggle& toggle = field(box.AddChild<Toggle>(name, setting));
    toggle.Place(24, y, 432, 44);
    toggle.color = ScreenStyle::untinted;
    Text* label = toggle.label();
    // Keeps the caption out of the left 56 units of the row.
    label->offsetMin = {56, 0};
    label->alignment = TextAlignment::Left;
    label->fontSize = 22;
    label->color = ScreenStyle::darkText;
    FixedText::Bind(*label, captionKey);
    // The running game's flag changes first, then the store gets the same value as 1 or 0.
    toggle.onValueChanged.AddSceneListener([&setting, key](bool on) {
        setting = on;
        Global::Preferences().SetInt(key, on ? 1 : 0);
    });
    return toggle;
}

// Takes the handler as a member pointer, so one builder serves the rate prompt, the store page and
// both community links.
Button& UISettings::AddLinkButton(Panel& box, const char* name, const std::string& captionKey, float x,
                                  float y, void (UISettings::*handler)()) {
    Button& button = field(WidgetFactory::AddButton(box, name, "", x, y, 208, 56));
    FixedText::Bind(*button.label(), captionKey);
    button.onClick.AddSceneListener([this, handler] { (this->*handler)(); });
    return button;
}

// Applying wears the same warning colour as the New game button that leads here; cancelling keeps
// the usual dialog look.
void UISettings::BuildNewGameConfirm() {
    panelNewGameConfirm = &field(ScreenStyle::AddDialog(parent, "panelNewGameConfirm", 420));
    Panel& box = ScreenStyle::DialogBox(*panelNewGameConfirm);
    FixedText::Bind(ScreenStyle::AddTitle(box, ""), "settings.newGameTitle");
    FixedText::Bind(ScreenStyle::AddParagraph(box, "text", "", 76, 150), "settings.newGameWarning");
    buttonConfirmNewGameApply =
        &field(ScreenStyle::AddDialogButton(box, "buttonConfirmNewGameApply", "", 240));
    FixedText::Bind(*buttonConfirmNewGameApply->label(), "settings.newGameApply");
    buttonConfirmNewGameApply->color = warningColor;
    buttonConfirmNewGameApply->label()->color = ScreenStyle::lightText;
    buttonConfirmNewGameCancel =
        &field(ScreenStyle::AddDialogButton(box, "buttonConfirmNewGameCancel", "", 320));
    FixedText::Bind(*buttonConfirmNewGameCancel->label(), "settings.newGameCancel");
    buttonConfirmNewGameApply->onClick.AddSceneListener([this] { OnClickButtonConfirmNewGameApply(); });
    buttonConfirmNewGameCancel->onClick.AddSceneListener([this] { OnClickButtonConfirmNewGameCancel(); });
}

// Needed after the Global flags change by some way other than a tap, because AddSwitch reads them
// just once. Setting the toggles normally would run their listeners and write the values back to
// the store.
void UISettings::SetNotificationsSettings() {
    // Without notifying: the toggles only show what is already stored.
    toggleShowIdleAway->SetIsOnWithoutNotify(Global::showIdleAway);
    toggleShowInfoPanel->SetIsOnWithoutNotify(Global::showInfoPanel);
    toggleShowPushMessage->SetIsOnWithoutNotify(Global::showPushMessage);
    toggleShowQuestOnStart->SetIsOnWithoutNotify(Global::showQuestOnStart);
}

void UISettings::OpenMarket() {
    UIAudio::Click();
    Links().Open("market://details?id=" + UIRateUs::sceneData.packageIdentifier);
}

void UISettings::OpenDiscord() {
    UIAudio::Click();
    Links().Open(sceneData.chatInviteLink);
}

void UISettings::OpenInstagram() {
    UIAudio::Click();
    Links().Open(sceneData.photoPageLink);
}

// The panel is shown as it was left; nothing in it is rebuilt or refreshed here.
void UISettings::OnClickButtonSettingsOpen() {
    UIAudio::Click();
    panelSettings->SetActive(true);
}

void UISettings::OnClickButtonSettingsClose() {
    UIAudio::Click();
    panelSettings->SetActive(false);
}

// The settings panel stays active underneath, so cancelling brings the player back to it.
void UISettings::OnClickButtonNewGame() {
    UIAudio::Click();
    panelNewGameConfirm->SetActive(true);
}

void UISettings::OnClickButtonConfirmNewGameCancel() {
    UIAudio::Click();
    panelNewGameConfirm->SetActive(false);
}

// Settings close first, even when there is no rate prompt to show.
void UISettings::OnClickButtonOpenPanelRateUs() {
    UIAudio::Click();
    panelSettings->SetActive(false);
    if (UIRateUs::singleton) UIRateUs::singleton->Show();
}

void UISettings::OnClickButtonConfirmNewGameApply() {
    UIAudio::Click();
    // Calling an unconnected std::function would throw, so a missing callback gives an empty list
    // instead.
    GameSaving::StartNewGameAndTell(session.startResources ? session.startResources()
                                                           : std::vector<ScriptableItemAndAmount>{});
    if (session.showChapter) session.showChapter();
    // Has to follow showChapter: the routine asks whether a chapter is waiting, and asked too
    // early it could bring the bars back before the introduction opens.
    StartRoutine(ShowMenuBarsAfterChapter());
    InterfaceFlags::ClearForNewGame();
    menu.DisbleAllPanels(nullptr);
    menu.ChangeColor(nullptr, nullptr);
    menu.Hide();
    panelNewGameConfirm->SetActive(false);
    panelSettings->SetActive(false);
    // Quests are checked once the new game is in place, and tracking is then pointed at the
    // current quest.
    PlayerHooks::CheckQuests();
    ResourceTracking::FollowCurrentQuest();
}

// The bars went away for the chapter introduction; they come back once it has been read.
Routine UISettings::ShowMenuBarsAfterChapter() {
    while (session.chapterWaiting && session.chapterWaiting()) co_await NextFrame{};
    // Reached once chapterWaiting answers false, or straight away when it is not connected. The
    // wait gives up control until the next frame after each check, so the game keeps running
    // meanwhile.
    menu.animTop->animation.Play("Show");
    menu.animBottom->animation.Play("Show");
}
