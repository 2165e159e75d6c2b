#pragma once
// The saves part of the settings panel: the backups to restore (after a confirmation), and the
// save code to export and import. A restore or an import backs the current town up first, then
// starts the game again from the loading screen on the new store.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "state/SaveBackups.h"
#include "ui/ScreenFields.h"

class UISettings;

class UISaves : public Component {
public:
    static constexpr int listedBackups = 8;

    // The dialogs go under parent; the three buttons into the settings panel. startAgain opens
    // the game anew on the store as it now stands (the game scene gives the loading scene).
    UISaves(Widget& parent, UISettings& settings, std::function<void()> startAgain);

    void Awake() override;

    void OpenBackups();
    void ChooseBackup(int index);
    void ConfirmRestore();
    void ExportSave();
    void OpenImport();
    void ImportFromClipboard();
    void ImportFromFile();

    Button* buttonBackups = nullptr;
    Button* buttonExportSave = nullptr;
    Button* buttonImportSave = nullptr;
    Panel* panelBackups = nullptr;
    Button* buttonBackupsClose = nullptr;
    Text* textNoBackups = nullptr;
    std::vector<Button*> backupRows;
    Panel* panelRestoreConfirm = nullptr;
    Text* textRestoreWhich = nullptr;
    Button* buttonConfirmRestoreApply = nullptr;
    Button* buttonConfirmRestoreCancel = nullptr;
    Panel* panelImport = nullptr;
    Button* buttonImportClipboard = nullptr;
    Button* buttonImportFile = nullptr;
    Button* buttonImportCancel = nullptr;
    // At start, when the save could not be read and was moved aside: the newest good backup.
    Panel* panelRestoreOffer = nullptr;
    Text* textRestoreOffer = nullptr;
    Button* buttonRestoreOfferApply = nullptr;
    Button* buttonRestoreOfferDecline = nullptr;
    Panel* panelSaveMessage = nullptr;
    Text* textSaveMessage = nullptr;
    Button* buttonSaveMessageClose = nullptr;

private:
    void BuildButtons();
    void BuildBackupsList();
    void BuildRestoreConfirm();
    void BuildImport();
    void BuildMessage();
    void BuildRestoreOffer();
    void Restore(const std::string& file);
    void ShowMessage(const std::string& message);
    void Import(const std::string& code);
    // After the store was replaced: the game starts again on it, the message waiting for it.
    void Reload(const std::string& message);

    // A message to show once the game has started again after a restore or an import.
    static inline std::string messageAfterReload;

    Widget& parent;
    UISettings& settings;
    std::function<void()> startAgain;
    std::vector<Global::SaveBackup> shownBackups;
    std::string chosenFile;
    std::string offeredFile;  // the backup the start offers, else empty
    const ScreenFields field{*this, "UISaves"};
};
