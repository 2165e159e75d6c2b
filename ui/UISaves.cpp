#include "ui/UISaves.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/services/Clipboard.h"
#include "session/Scenes.h"
#include "state/SaveBackups.h"
#include "state/SaveCode.h"
#include "state/SaveStore.h"
#include "state/StoreOpening.h"
#include "ui/GameSaving.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"
#include "ui/UISettings.h"
#include "ui/WidgetFactory.h"

namespace {

// A backup's line in the list: when it was made (local time), and the town's size then.
std::string BackupLine(const Global::SaveBackup& backup) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(backup.made);
    std::tm local{};
    localtime_r(&seconds, &local);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &local);
    return std::string(when) + "  -  " + std::to_string(backup.buildingsBuilt) +
           (backup.buildingsBuilt == 1 ? " building" : " buildings");
}

}  // namespace

UISaves::UISaves(Widget& parent, UISettings& settings) : parent(parent), settings(settings) {}

void UISaves::Awake() {
    BuildButtons();
    BuildBackupsList();
    BuildRestoreConfirm();
    BuildImport();
    BuildMessage();
    BuildRestoreOffer();
}

void UISaves::Start() {
    if (!offeredFile.empty()) panelRestoreOffer->SetActive(true);
    if (messageAfterReload.empty()) return;
    ShowMessage(messageAfterReload);
    messageAfterReload.clear();
}

void UISaves::BuildButtons() {
    Panel& box = ScreenStyle::DialogBox(*settings.panelSettings);
    auto add = [&](const char* name, const char* caption, float x, void (UISaves::*handler)()) {
        Button& button = field(WidgetFactory::AddButton(box, name, caption, x, UISettings::savesRowY, 140, 56, 20));
        button.onClick.AddSceneListener([this, handler] {
            UIAudio::Click();
            (this->*handler)();
        });
        return &button;
    };
    buttonBackups = add("buttonBackups", "Backups", 24, &UISaves::OpenBackups);
    buttonExportSave = add("buttonExportSave", "Export save", 170, &UISaves::ExportSave);
    buttonImportSave = add("buttonImportSave", "Import save", 316, &UISaves::OpenImport);
}

void UISaves::BuildBackupsList() {
    panelBackups = &field(ScreenStyle::AddDialog(parent, "panelBackups", 720));
    Panel& box = ScreenStyle::DialogBox(*panelBackups);
    ScreenStyle::AddTitle(box, "Backups");
    buttonBackupsClose = &field(WidgetFactory::AddButton(box, "buttonBackupsClose", "X", 416, 12, 48, 48));
    buttonBackupsClose->color = ScreenStyle::closeColor;
    buttonBackupsClose->label()->color = ScreenStyle::lightText;
    buttonBackupsClose->onClick.AddSceneListener([this] {
        UIAudio::Click();
        panelBackups->SetActive(false);
    });
    textNoBackups = &field(ScreenStyle::AddParagraph(
        box, "textNoBackups", "No backups yet: one is made each time the game saves at its end.", 80, 80));
    for (int i = 0; i < listedBackups; ++i) {
        Button& row = field(WidgetFactory::AddButton(box, "buttonBackup" + std::to_string(i), "", 24,
                                                     80 + 76.0f * static_cast<float>(i), 432, 64, 22));
        row.onClick.AddSceneListener([this, i] {
            UIAudio::Click();
            ChooseBackup(i);
        });
        backupRows.push_back(&row);
    }
}

void UISaves::BuildRestoreConfirm() {
    panelRestoreConfirm = &field(ScreenStyle::AddDialog(parent, "panelRestoreConfirm", 420));
    Panel& box = ScreenStyle::DialogBox(*panelRestoreConfirm);
    ScreenStyle::AddTitle(box, "Restore this backup?");
    textRestoreWhich = &field(ScreenStyle::AddParagraph(box, "textRestoreWhich", "", 76, 150));
    buttonConfirmRestoreApply =
        &field(ScreenStyle::AddDialogButton(box, "buttonConfirmRestoreApply", "Restore", 240));
    buttonConfirmRestoreCancel =
        &field(ScreenStyle::AddDialogButton(box, "buttonConfirmRestoreCancel", "Keep my town", 320));
    buttonConfirmRestoreApply->onClick.AddSceneListener([this] {
        UIAudio::Click();
        ConfirmRestore();
    });
    buttonConfirmRestoreCancel->onClick.AddSceneListener([this] {
        UIAudio::Click();
        panelRestoreConfirm->SetActive(false);
    });
}

void UISaves::BuildImport() {
    panelImport = &field(ScreenStyle::AddDialog(parent, "panelImport", 500));
    Panel& box = ScreenStyle::DialogBox(*panelImport);
    ScreenStyle::AddTitle(box, "Import save");
    ScreenStyle::AddParagraph(box, "text",
                              "The town in the save code replaces this one. This town is backed up "
                              "first, so Backups can bring it back.",
                              76, 150);
    buttonImportClipboard =
        &field(ScreenStyle::AddDialogButton(box, "buttonImportClipboard", "From the clipboard", 240));
    buttonImportFile = &field(ScreenStyle::AddDialogButton(box, "buttonImportFile", "From the file", 320));
    buttonImportCancel = &field(ScreenStyle::AddDialogButton(box, "buttonImportCancel", "Keep my town", 400));
    buttonImportClipboard->onClick.AddSceneListener([this] {
        UIAudio::Click();
        ImportFromClipboard();
    });
    buttonImportFile->onClick.AddSceneListener([this] {
        UIAudio::Click();
        ImportFromFile();
    });
    buttonImportCancel->onClick.AddSceneListener([this] {
        UIAudio::Click();
        panelImport->SetActive(false);
    });
}

void UISaves::BuildMessage() {
    panelSaveMessage = &field(ScreenStyle::AddDialog(parent, "panelSaveMessage", 360));
    Panel& box = ScreenStyle::DialogBox(*panelSaveMessage);
    ScreenStyle::AddTitle(box, "Saves");
    textSaveMessage = &field(ScreenStyle::AddParagraph(box, "textSaveMessage", "", 76, 180));
    buttonSaveMessageClose = &field(ScreenStyle::AddDialogButton(box, "buttonSaveMessageClose", "OK", 270));
    buttonSaveMessageClose->onClick.AddSceneListener([this] {
        UIAudio::Click();
        panelSaveMessage->SetActive(false);
    });
}

void UISaves::BuildRestoreOffer() {
    panelRestoreOffer = &field(ScreenStyle::AddDialog(parent, "panelRestoreOffer", 480));
    Panel& box = ScreenStyle::DialogBox(*panelRestoreOffer);
    ScreenStyle::AddTitle(box, "Your save could not be read");
    textRestoreOffer = &field(ScreenStyle::AddParagraph(box, "textRestoreOffer", "", 76, 210));
    buttonRestoreOfferApply =
        &field(ScreenStyle::AddDialogButton(box, "buttonRestoreOfferApply", "Restore the backup", 300));
    buttonRestoreOfferDecline =
        &field(ScreenStyle::AddDialogButton(box, "buttonRestoreOfferDecline", "Begin a new town", 380));
    buttonRestoreOfferApply->onClick.AddSceneListener([this] {
        UIAudio::Click();
        panelRestoreOffer->SetActive(false);
        Restore(offeredFile);
    });
    buttonRestoreOfferDecline->onClick.AddSceneListener([this] {
        UIAudio::Click();
        panelRestoreOffer->SetActive(false);
    });
    // Taken here, before the session's start would tell that a new town begins.
    const std::vector<Global::SaveBackup> backups = Global::ListBackups(Global::DataFolder());
    if (backups.empty()) return;
    const std::string keptAs = std::filesystem::path(GameSaving::TakeMovedAsideSave()).filename().string();
    if (keptAs.empty()) return;
    offeredFile = backups.front().file;
    textRestoreOffer->text = "It is kept aside as " + keptAs + ". The newest good backup is from " +
                             BackupLine(backups.front()) + ". Restore it, or begin a new town?";
}

void UISaves::ShowMessage(const std::string& message) {
    textSaveMessage->text = message;
    panelSaveMessage->SetActive(true);
}

void UISaves::OpenBackups() {
    const std::vector<Global::SaveBackup> backups = Global::ListBackups(Global::DataFolder());
    listedFiles.clear();
    for (int i = 0; i < listedBackups; ++i) {
        const bool listed = i < static_cast<int>(backups.size());
        backupRows[i]->SetActive(listed);
        if (!listed) continue;
        backupRows[i]->label()->text = BackupLine(backups[i]);
        listedFiles.push_back(backups[i].file);
    }
    textNoBackups->SetActive(backups.empty());
    panelBackups->SetActive(true);
}

void UISaves::ChooseBackup(int index) {
    if (index < 0 || index >= static_cast<int>(listedFiles.size())) return;
    chosenFile = listedFiles[index];
    textRestoreWhich->text = "The town as it was at " + backupRows[index]->label()->text +
                             " replaces this one. This town is backed up first, so you can go back.";
    panelRestoreConfirm->SetActive(true);
}

void UISaves::ConfirmRestore() {
    panelRestoreConfirm->SetActive(false);
    Restore(chosenFile);
}

void UISaves::Restore(const std::string& file) {
    Global::SaveAllData();  // the town as it is now is what the backup before the restore keeps
    const Global::BackupResult result = Global::RestoreBackup(Global::DataFolder(), file, Clock::UtcNow());
    if (!result.done) return ShowMessage(result.message);
    Reload(result.message);
}

void UISaves::ExportSave() {
    Global::SaveAllData();
    const Global::SaveCodeResult result = Global::ExportSave(Global::DataFolder());
    if (!result.done) return ShowMessage(result.message);
    const bool copied = SetClipboardText(result.code);
    ShowMessage((copied ? "The save code is on the clipboard. " : "The clipboard could not take the code. ") +
                result.message);
}

void UISaves::OpenImport() {
    panelImport->SetActive(true);
}

void UISaves::ImportFromClipboard() {
    Import(ClipboardText());
}

void UISaves::ImportFromFile() {
    const std::string file = (std::filesystem::path(Global::DataFolder()) / Global::kExportFileName).string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        panelImport->SetActive(false);
        return ShowMessage("There is no save code in " + file + " to import; nothing was changed.");
    }
    Import({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

void UISaves::Import(const std::string& code) {
    panelImport->SetActive(false);
    Global::SaveAllData();
    const Global::SaveCodeResult result = Global::ImportSave(code, Global::DataFolder());
    if (!result.done) return ShowMessage(result.message);
    Reload(result.message);
}

void UISaves::Reload(const std::string& message) {
    messageAfterReload = message;
    settings.panelSettings->SetActive(false);
    Engine::LoadScene(Scenes::loading);
}
