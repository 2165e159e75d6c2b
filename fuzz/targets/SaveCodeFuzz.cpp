// A save code of any bytes. The first byte picks how the rest is read: as the whole code; as the
// rows part of a code with its checksum made right (so the rows reader is reached); or as
// everything after "DUSTMERE-SAVE:" with its checksum made right (the format and the layout).
// A code is refused with a message, or its rows encode to a code that decodes to the same rows,
// and they go into a store without harm.
#include <string>

#include "fuzz/targets/FuzzTargets.h"
#include "platform/store/PreferenceStore.h"
#include "state/SaveCode.h"

namespace {

std::string WithChecksum(const std::string& body) {
    return body + Global::SaveCodeChecksum(body);
}

}  // namespace

namespace FuzzTargetsOf {

void SaveCode(const uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string code;
    switch (data[0] % 3) {
        case 0:
            code = rest;
            break;
        case 1:
            code = Global::SaveCodeOfBytes(rest);
            break;
        default:
            code = WithChecksum("DUSTMERE-SAVE:" + rest + ":");
            break;
    }
    const Global::DecodedSaveCode decoded = Global::DecodeSaveCode(code);
    if (!decoded.rows) {
        if (decoded.message.empty()) FuzzSupport::Broken("a refused code without a message");
        return;
    }
    const Global::DecodedSaveCode again = Global::DecodeSaveCode(Global::EncodeSaveCode(*decoded.rows));
    if (!again.rows || *again.rows != *decoded.rows) FuzzSupport::Broken("the rows of a code do not survive encoding");
    PreferenceStore::OpenInMemory()->ReplaceAllRows(*decoded.rows);
}

}  // namespace FuzzTargetsOf
