#pragma once
// The settings panel behind the gear in the top bar: sound and music, the four message
// switches, the links out of the game, the rate prompt, and a new game after a confirmation.
// Every switch is written to the store the moment it changes.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "state/ContentDefinitions.h"
#include "state/content/SceneData.h"
#include "ui/ScreenFields.h"

class UIMenu;

// From assets/scenes/game/UISettings.json: the two community links (the store page uses the
// package identifier of the rate prompt's data).
struct UISettingsSceneData {
    std::string chatInviteLink;
    std::string photoPageLink;
};

// What a new game asks of the play session, connected by the game scene; the settings sit below
// the session and know nothing of it. Unconnected, a new game adds nothing and shows no chapter.
struct NewGameSession {
    std::function<std::vector<ScriptableItemAndAmount>()> startResources;
    // The first chapter's introduction, and whether it is still open or waiting its turn.
    std::function<void()> showChapter;
    std::function<bool()> chapterWaiting;
};

class UISettings : public Component {
public:
    static inline UISettingsSceneData sceneData;
    static void ReadSceneData(SceneData& data);
    // Where UISaves puts its row of buttons, above New game.
    static constexpr float savesRowY = 788;

    // The panels go under parent; the gear goes into the menu's top bar.
    UISettings(Widget& parent, UIMenu& menu);

    void Awake() override;

    void SetNotificationsSettings();
    void OpenMarket();
    void OpenDiscord();
    void OpenInstagram();

    void OnClickButtonSettingsOpen();
    void OnClickButtonSettingsClose();
    void OnClickButtonNewGame();
    void OnClickButtonConfirmNewGameCancel();
    void OnClickButtonConfirmNewGameApply();
    void OnClickButtonOpenPanelRateUs();

    Panel* panelSettings = nullptr;
    Button* buttonSettingsOpen = nullptr;
    Button* buttonSettingsClose = nullptr;
    Toggle* toggleShowIdleAway = nullptr;
    Toggle* toggleShowInfoPanel = nullptr;
    Toggle* toggleShowPushMessage = nullptr;
    Toggle* toggleShowQuestOnStart = nullptr;
    Button* buttonNewGame = nullptr;
    Panel* panelNewGameConfirm = nullptr;
    Button* buttonConfirmNewGameCancel = nullptr;
    Button* buttonConfirmNewGameApply = nullptr;
    Button* buttonOpenPanelRateUs = nullptr;
    Button* buttonOpenMarket = nullptr;
    Button* buttonOpenDiscord = nullptr;
    Button* buttonOpenInstagram = nullptr;
    Text* textVolume = nullptr;
    Text* textMusic = nullptr;
    Text* textSounds = nullptr;
    Text* textNotifications = nullptr;
    Text* textLanguages = nullptr;
    Panel* panelLanguages = nullptr;  // the row UILanguages puts its buttons into
    NewGameSession session;

private:
    void BuildSettingsPanel();
    void BuildNewGameConfirm();
    Toggle& AddSwitch(Panel& box, const char* name, const std::string& captionKey, float y, bool& setting,
                      const char* key);
    Button& AddLinkButton(Panel& box, const char* name, const std::string& captionKey, float x, float y,
                          void (UISettings::*handler)());
    Routine ShowMenuBarsAfterChapter();

    Widget& parent;
    UIMenu& menu;
    const ScreenFields field{*this, "UISettings"};
};
