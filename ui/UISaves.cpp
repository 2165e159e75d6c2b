/*
 * Adds the backup, export and import buttons to the settings dialog, with the dialogs they lead
 * to, and an offer to restore a backup after a save was moved aside. Restoring and importing go
 * the same way: the running town is saved, the work is done on the data folder, and then either a
 * message tells of the failure or Reload starts the game again. The message of a success waits in
 * messageAfterReload until an Awake shows it. The dialogs are built before any of them is opened.
 */
#include "ui/UISaves.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/base/Clock.h"
#include "platform/services/Clipboard.h"
#include "state/SaveBackups.h"
#include "state/SaveCode.h"
#include "state/SaveStore.h"
#include "state/StoreOpening.h"
#include "state/Texts.h"
#include "ui/DialogQueue.h"
#include "ui/FixedText.h"
#include "ui/GameSaving.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"
#include "ui/UISettings.h"
#include "ui/WidgetFactory.h"

namespace {

// A backup's line in the list: when it was made, and the town's size then.
std::string BackupLine(const Global::SaveBackup& backup) {
    return Texts::Format("saves.backupLine", {{"when", Global::BackupTimeText(backup.made)},
                                              {"count", Texts::Number(backup.buildingsBuilt)}});
}

}  // namespace

UISaves::UISaves(Widget& parent, UISettings& settings, std::function<void()> startAgain)
    : parent(parent), settings(settings), startAgain(std::move(startAgain)) {}

void UISaves::Awake() {
    BuildButtons();
    BuildBackupsList();
    BuildRestoreConfirm();
    BuildImport();
    BuildMessage();
    BuildRestoreOffer();
    // Asked for before the other screens start, so these come first in the line of dialogs.
    if (!offeredFile.empty()) DialogQueue::Open(*panelRestoreOffer);
    // Set by Reload before the restart. The exchange below empties it, so the message is shown for
    // one start only.
    if (messageAfterReload.empty()) return;
    textSaveMessage->text = std::exchange(messageAfterReload, std::string());
    DialogQueue::Open(*panelSaveMessage);
}

void UISaves::BuildButtons() {
    // The buttons go into the settings dialog, so that panel must exist before this screen awakes.
    Panel& box = ScreenStyle::DialogBox(*settings.panelSettings);
    // The three buttons differ in name, caption, position and handler. At 140 wide they start at
    // 24, 170 and 316, which leaves gaps of 6.
    auto add = [&](const char* name, const char* captionKey, float x, void (UISaves::*handler)()) {
        Button& button = field(WidgetFactory::AddButton(box, name, "", x, UISettings::savesRowY, 140, 56, 20));
        FixedText::Bind(*button.label(), captionKey);
        // The handler is captured by value, since the listener is called long after this function
        // has returned.
        button.onClick.AddSceneListener([this, handler] {
            UIAudio::Click();
            (this->*handler)();
        });
        return &button;
    };
    buttonBackups = add("buttonBackups", "saves.backups", 24, &UISaves::OpenBackups);
    buttonExportSave = add("buttonExportSave", "saves.export", 170, &UISaves::ExportSave);
    buttonImportSave = add("buttonImportSave", "saves.import", 316, &UISaves::OpenImport);
}

void UISaves::BuildBackupsList() {
    panelBackups = &field(ScreenStyle::AddDialog(parent, "panelBackups", 720));
    Panel& box = ScreenStyle::DialogBox(*panelBackups);
    FixedText::Bind(ScreenStyle::AddTitle(box, ""), "saves.backups");
    buttonBackupsClose = &field(WidgetFactory::AddButton(box, "buttonBackupsClose", "X", 416, 12, 48, 48));
    buttonBackupsClose->color = ScreenStyle::closeColor;
    buttonBackupsClose->label()->color = ScreenStyle::lightText;
    buttonBackupsClose->onClick.AddSceneListener([this] {
        UIAudio::Click();
        panelBackups->SetActive(false);
    });
    textNoBackups = &field(FixedText::Bind(ScreenStyle::AddParagraph(box, "textNoBackups", "", 80, 80), "saves.noBackups"));
    // All rows are made once, and OpenBackups shows as many as it needs. They stand 76 apart and
    // are 64 high: an eighth would end at 676, inside the 720 given to the dialog, a ninth at 752.
    for (int i = 0; i < listedBackups; ++i) {
        Button& row = field(WidgetFactory::AddButton(box, "buttonBackup" + std::to_string(i), "", 24,
                                                     80 + 76.0f * static_cast<float>(i), 432, 64, 22));
        // The row keeps its own number, which ChooseBackup takes as the position in shownBackups.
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
    FixedText::Bind(ScreenStyle::AddTitle(box, ""), "saves.restoreTitle");
    textRestoreWhich = &field(ScreenStyle::AddParagraph(box, "textRestoreWhich", "", 76, 150));
    buttonConfirmRestoreApply =
        &field(ScreenStyle::AddDialogButton(box, "buttonConfirmRestoreApply", "", 240));
    buttonConfirmRestoreCancel =
        &field(ScreenStyle::AddDialogButton(box, "buttonConfirmRestoreCancel", "", 320));
    FixedText::Bind(*buttonConfirmRestoreApply->label(), "saves.restoreApply");
    FixedText::Bind(*buttonConfirmRestoreCancel->label(), "saves.keepTown");
    // This button leads on to the restore; the other one just hides the dialog and leaves the town
    // as it is.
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
    FixedText::Bind(ScreenStyle::AddTitle(box, ""), "saves.import");
    FixedText::Bind(ScreenStyle::AddParagraph(box, "text", "", 76, 150), "saves.importText");
    buttonImportClipboard =
        &field(ScreenStyle::AddDialogButton(box, "buttonImportClipboard", "", 240));
    buttonImportFile = &field(ScreenStyle::AddDialogButton(box, "buttonImportFile", "", 320));
    buttonImportCancel = &field(ScreenStyle::AddDialogButton(box, "buttonImportCancel", "", 400));
    FixedText::Bind(*buttonImportClipboard->label(), "saves.importClipboard");
    FixedText::Bind(*buttonImportFile->label(), "saves.importFile");
    FixedText::Bind(*buttonImportCancel->label(), "saves.keepTown");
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
    FixedText::Bind(ScreenStyle::AddTitle(box, ""), "saves.messageTitle");
    textSaveMessage = &field(ScreenStyle::AddParagraph(box, "textSaveMessage", "", 76, 180));
    buttonSaveMessageClose = &field(ScreenStyle::AddDialogButton(box, "buttonSaveMessageClose", "", 270));
    FixedText::Bind(*buttonSaveMessageClose->label(), "saves.ok");
    buttonSaveMessageClose->onClick.AddSceneListener([this] {
        UIAudio::Click();
        panelSaveMessage->SetActive(false);
    });
}

void UISaves::BuildRestoreOffer() {
    panelRestoreOffer = &field(ScreenStyle::AddDialog(parent, "panelRestoreOffer", 480));
    Panel& box = ScreenStyle::DialogBox(*panelRestoreOffer);
    FixedText::Bind(ScreenStyle::AddTitle(box, ""), "saves.offerTitle");
    textRestoreOffer = &field(ScreenStyle::AddParagraph(box, "textRestoreOffer", "", 76, 210));
    buttonRestoreOfferApply =
        &field(ScreenStyle::AddDialogButton(box, "buttonRestoreOfferApply", "", 300));
    buttonRestoreOfferDecline = &field(ScreenStyle::AddDialogButton(box, "buttonRestoreOfferDecline", "", 380));
    FixedText::Bind(*buttonRestoreOfferApply->label(), "saves.offerApply");
    FixedText::Bind(*buttonRestoreOfferDecline->label(), "saves.offerDecline");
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
    // Without a backup there is nothing to offer, and the function returns before it takes the
    // moved save's name.
    if (backups.empty()) return;
    // Only the file name is kept, as that is what the offer's text shows. An empty result means no
    // save was moved aside, and offeredFile then stays empty, which tells Awake not to open the
    // dialog.
    const std::string keptAs = std::filesystem::path(GameSaving::TakeMovedAsideSave()).filename().string();
    if (keptAs.empty()) return;
    // Stored now, so accepting restores the very backup the text describes, even if the list has
    // changed by then.
    offeredFile = backups.front().file;
    textRestoreOffer->text =
        Texts::Format("saves.offerText", {{"file", keptAs}, {"backup", BackupLine(backups.front())}});
}

void UISaves::ShowMessage(const std::string& message) {
    textSaveMessage->text = message;
    // Set active directly, while Awake's messages go through the DialogQueue to wait their turn.
    panelSaveMessage->SetActive(true);  // the answer to the player's own press
}

void UISaves::OpenBackups() {
    // Read from the data folder at each opening, so backups made since the last time are listed.
    const std::vector<Global::SaveBackup> backups = Global::ListBackups(Global::DataFolder());
    // A copy of what the rows show. A press is looked up here and not in a new listing, where the
    // same position could hold another backup.
    shownBackups.clear();
    for (int i = 0; i < listedBackups; ++i) {
        const bool listed = i < static_cast<int>(backups.size());
        backupRows[i]->SetActive(listed);
        // Rows beyond the last backup stay hidden. With three backups, rows 0 to 2 are filled and
        // shownBackups has three entries; backups beyond listedBackups are left out.
        if (!listed) continue;
        backupRows[i]->label()->text = BackupLine(backups[i]);
        shownBackups.push_back(backups[i]);
    }
    textNoBackups->SetActive(backups.empty());
    panelBackups->SetActive(true);
}

void UISaves::ChooseBackup(int index) {
    // Guards the lookup against a number without a listed backup.
    if (index < 0 || index >= static_cast<int>(shownBackups.size())) return;
    // Nothing is restored yet: ConfirmRestore uses this file once the player agrees.
    chosenFile = shownBackups[index].file;
    textRestoreWhich->text = Texts::Format("saves.restoreWhich", {{"backup", Global::BackupTimeText(shownBackups[index].made)}});
    panelRestoreConfirm->SetActive(true);  // the player's own press: it opens at once
}

void UISaves::ConfirmRestore() {
    // Closed before the attempt, because a failure opens the message dialog.
    panelRestoreConfirm->SetActive(false);
    Restore(chosenFile);
}

void UISaves::Restore(const std::string& file) {
    Global::SaveAllData();  // the town as it is now is what the backup before the restore keeps
    const Global::BackupResult result = Global::RestoreBackup(Global::DataFolder(), file, Clock::UtcNow());
    // After a failure the game goes on without a restart.
    if (!result.done) return ShowMessage(result.message);
    Reload(result.message);
}

void UISaves::ExportSave() {
    // ExportSave is given just the data folder, so the running town must be written there first,
    // or the code would lack the latest progress.
    Global::SaveAllData();
    const Global::SaveCodeResult result = Global::ExportSave(Global::DataFolder());
    if (!result.done) return ShowMessage(result.message);
    const bool copied = SetClipboardText(result.code);
    // The outcome of the export is part of the text in both cases, so a failed copy does not hide
    // it.
    ShowMessage(Texts::Format(copied ? "saves.codeOnClipboard" : "saves.clipboardFailed", {{"result", result.message}}));
}

void UISaves::OpenImport() {
    panelImport->SetActive(true);
}

void UISaves::ImportFromClipboard() {
    Import(ClipboardText());
}

void UISaves::ImportFromFile() {
    // Looks in the data folder under one fixed name; the player does not pick a file.
    const std::string file = (std::filesystem::path(Global::DataFolder()) / Global::kExportFileName).string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // Import would close this dialog, but it is not reached without a file. The message gives
        // the full path, so the player can see where the file is expected.
        panelImport->SetActive(false);
        return ShowMessage(Texts::Format("saves.noCodeFile", {{"file", file}}));
    }
    // Reads the whole file byte for byte; these iterators skip no white space and, with the binary
    // mode, line ends stay as they are.
    Import({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

// Both sources end here, so clipboard text and file contents are treated alike. Whether the code
// is usable is left to ImportSave, whose message is shown if it refuses.
void UISaves::Import(const std::string& code) {
    panelImport->SetActive(false);
    // Written before the import works on the same folder, so what is there matches the town being
    // played.
    Global::SaveAllData();
    const Global::SaveCodeResult result = Global::ImportSave(code, Global::DataFolder());
    if (!result.done) return ShowMessage(result.message);
    Reload(result.message);
}

void UISaves::Reload(const std::string& message) {
    // Must be set before startAgain, since the Awake that follows the restart looks for it.
    messageAfterReload = message;
    settings.panelSettings->SetActive(false);
    startAgain();
}
