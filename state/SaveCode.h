#pragma once
// The saved game as one text code, to move a town to another computer:
//   DUSTMERE-SAVE:<format>:<base64 of the rows>:<checksum, 16 lower-case hex digits>
// The checksum covers everything before it, so one character changed anywhere is refused.
// Rows travel as they lie in the store, so protected values stay protected.
#include <optional>
#include <string>
#include <vector>

#include "platform/store/PreferenceStore.h"

namespace Global {

std::string EncodeSaveCode(const std::vector<PreferenceStore::Row>& rows);
// The code of rows already laid out as EncodeSaveCode lays them out (or of any bytes).
std::string SaveCodeOfBytes(const std::string& rowBytes);

// The checksum digits of a code's body (everything up to and with its last colon).
std::string SaveCodeChecksum(const std::string& body);

struct DecodedSaveCode {
    std::optional<std::vector<PreferenceStore::Row>> rows;  // empty when refused
    std::string message;                                    // for the player: why it was refused
};
DecodedSaveCode DecodeSaveCode(const std::string& code);

struct SaveCodeResult {
    bool done = false;
    std::string message;  // for the player
    std::string code;     // the exported code
};
// The open store's code, also written to <data folder>/<kExportFileName>.
SaveCodeResult ExportSave(const std::string& dataFolder);
// Checks the code whole, backs the current store up, then replaces it with the code's rows.
// A refused code changes nothing. The caller loads the game again afterwards.
SaveCodeResult ImportSave(const std::string& code, const std::string& dataFolder);
inline const std::string kExportFileName = "dustmere-save.txt";

}  // namespace Global
