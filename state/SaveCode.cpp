/*
 * Turns the store's rows into one line of text and back, and exports or imports a town that way.
 * Encoding lays the rows out as bytes with their lengths in front, writes those as base64, then
 * adds prefix, format and checksum. Decoding takes the layers off from the outside in and refuses
 * at the first that does not fit. ImportSave touches the store only after the whole code has
 * decoded and a backup has succeeded.
 */
#include "state/SaveCode.h"

#include <charconv>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/base/Clock.h"
#include "state/SaveBackups.h"
#include "state/SaveFormat.h"
#include "state/StoreOpening.h"
#include "state/Texts.h"

namespace {

// Ends in a colon, so the decoder looks for the colon after the format only beyond this length.
const std::string kPrefix = "DUSTMERE-SAVE:";
constexpr size_t kChecksumDigits = 16;
const char* const kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The multiplication is meant to wrap at 64 bits. Bytes are taken as unsigned char, or those above
// 127 would hash differently where char is signed.
uint64_t Checksum(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// Leading zeros are kept, so 255 becomes "00000000000000ff"; the decoder refuses a checksum that
// is not exactly 16 digits long.
std::string Hex(uint64_t value) {
    char text[kChecksumDigits + 1];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Three bytes make four characters, and "=" stands for each byte the last group lacks: the single
// byte "M" (0x4D) splits into 19 and 16 and becomes "TQ==".
std::string ToBase64(const std::string& bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t chunk = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 2]);
        out += kBase64[(chunk >> 18) & 63];
        out += kBase64[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? kBase64[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kBase64[chunk & 63] : '=';
    }
    return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t chunk = 0;
        int padding = 0;
        for (size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            const bool last = i + 4 == text.size();
            // Padding counts only in the last group, as its final character or its final two. A
            // "=" elsewhere falls through to the alphabet search and is refused there.
            if (c == '=' && last && j >= 2 && (j == 3 || text[i + 3] == '=')) {
                ++padding;
                chunk <<= 6;
                continue;
            }
            // strchr also finds the string's terminator, so a zero byte would pass as value 64
            // without this test.
            const char* at = c ? std::strchr(kBase64, c) : nullptr;
            if (!at || padding) return std::nullopt;
            chunk = (chunk << 6) | static_cast<uint32_t>(at - kBase64);
        }
        out += static_cast<char>(chunk >> 16);
        // Each "=" takes one byte off the group: "TQ==" gives back only 0x4D.
        if (padding < 2) out += static_cast<char>((chunk >> 8) & 0xFF);
        if (padding < 1) out += static_cast<char>(chunk & 0xFF);
    }
    return out;
}

// Lowest byte first whatever the machine, so a code can move between computers: 258 in four bytes
// is 02 01 00 00.
void PutNumber(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Reads the bytes of the rows back; every length is checked against what is left.
class Reader {
public:
    // Holds only a view, so the decoded bytes must outlive the reader.
    explicit Reader(std::string_view bytes) : bytes(bytes) {}
    bool Number(uint64_t& value, int size) {
        // The position never passes the end, so this subtraction cannot wrap, while adding a huge
        // length to the position might.
        if (bytes.size() - at < static_cast<size_t>(size)) return false;
        value = 0;
        for (int i = 0; i < size; ++i) value |= uint64_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        at += size;
        return true;
    }
    bool Text(std::string& text) {
        uint64_t length = 0;
        // A failed read may already have moved past the length, so a caller has to stop at the
        // first false.
        if (!Number(length, 4) || bytes.size() - at < length) return false;
        text.assign(bytes.substr(at, length));
        at += length;
        return true;
    }
    bool AtEnd() const { return at == bytes.size(); }

private:
    std::string_view bytes;
    size_t at = 0;
};

Global::DecodedSaveCode Refused(const std::string& why) {
    return {std::nullopt, why + " " + Texts::Get("saveCode.nothingChanged")};
}

}  // namespace

namespace Global {

std::string SaveCodeChecksum(const std::string& body) {
    return Hex(Checksum(body));
}

// The layout is a 4-byte row count, then per row a 4-byte key length, the key, a type byte, and
// either a 4-byte length with text or an 8-byte number. A single number under "Save" takes 4 + 4 +
// 4 + 1 + 8 = 21 bytes. DecodeSaveCode reads exactly this order, so a change here needs one there
// and a new format.
std::string EncodeSaveCode(const std::vector<PreferenceStore::Row>& rows) {
    std::string bytes;
    PutNumber(bytes, rows.size(), 4);
    for (const PreferenceStore::Row& row : rows) {
        PutNumber(bytes, row.key.size(), 4);
        bytes += row.key;
        PutNumber(bytes, static_cast<uint64_t>(row.type), 1);
        if (row.type == PreferenceStore::ValueType::String) {
            PutNumber(bytes, row.text.size(), 4);
            bytes += row.text;
        } else {
            PutNumber(bytes, static_cast<uint64_t>(row.number), 8);
        }
    }
    return SaveCodeOfBytes(bytes);
}

std::string SaveCodeOfBytes(const std::string& rowBytes) {
    const std::string body = kPrefix + std::to_string(kSaveFormat) + ":" + ToBase64(rowBytes) + ":";
    return body + SaveCodeChecksum(body);
}

DecodedSaveCode DecodeSaveCode(const std::string& input) {
    // Spaces and line breaks a clipboard or a mail adds around the code do not count.
    std::string code;
    for (char c : input)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') code += c;
    if (code.compare(0, kPrefix.size(), kPrefix) != 0) return Refused(Texts::Get("saveCode.foreign"));
    const size_t formatEnd = code.find(':', kPrefix.size());
    // Neither base64 nor the hex digits contain a colon, so the last one ends the body. If it is
    // also the first after the prefix, a part is missing.
    const size_t bodyEnd = code.rfind(':');
    if (formatEnd == std::string::npos || bodyEnd == formatEnd || code.size() - bodyEnd - 1 != kChecksumDigits)
        return Refused(Texts::Get("saveCode.incomplete"));
    const std::string body = code.substr(0, bodyEnd + 1);
    // Compared before the format is read, so a damaged format digit is reported as damage and not
    // as a newer game's code.
    if (code.substr(bodyEnd + 1) != SaveCodeChecksum(body))
        return Refused(Texts::Get("saveCode.checksum"));
    int32_t format = 0;
    const char* formatText = code.data() + kPrefix.size();
    auto [end, error] = std::from_chars(formatText, code.data() + formatEnd, format);
    // The number must fill its field: "1x" parses as 1 but stops short of the colon, and an empty
    // field is an error.
    if (error != std::errc() || end != code.data() + formatEnd)
        return Refused(Texts::Get("saveCode.formatUnreadable"));
    if (format > kSaveFormat)
        return Refused(Texts::Format("saveCode.newer", {{"format", std::to_string(format)}}));
    if (format < 1) return Refused(Texts::Format("saveCode.unknownFormat", {{"format", std::to_string(format)}}));
    std::optional<std::string> bytes = FromBase64(std::string_view(code).substr(formatEnd + 1, bodyEnd - formatEnd - 1));
    if (!bytes) return Refused(Texts::Get("saveCode.badCharacters"));

    Reader reader(*bytes);
    uint64_t count = 0;
    std::vector<PreferenceStore::Row> rows;
    // Turns false at the first read that fails and ends the loop, so a row count larger than the
    // data stops where the bytes run out.
    bool whole = reader.Number(count, 4);
    for (uint64_t i = 0; whole && i < count; ++i) {
        PreferenceStore::Row row;
        uint64_t type = 0;
        // The type is checked against String, the highest value accepted, before it is cast to the
        // enumeration.
        whole = reader.Text(row.key) && reader.Number(type, 1) &&
                type <= static_cast<uint64_t>(PreferenceStore::ValueType::String);
        if (!whole) break;
        row.type = static_cast<PreferenceStore::ValueType>(type);
        uint64_t number = 0;
        whole = row.type == PreferenceStore::ValueType::String ? reader.Text(row.text) : reader.Number(number, 8);
        row.number = static_cast<int64_t>(number);
        rows.push_back(std::move(row));
    }
    // Bytes left over refuse the code too, as when the count is smaller than the rows that follow.
    if (!whole || !reader.AtEnd()) return Refused(Texts::Get("saveCode.notAddingUp"));
    const bool holdsTown = std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.key == "Save"; });
    if (!holdsTown) return Refused(Texts::Get("saveCode.noTown"));
    return {std::move(rows), ""};
}

SaveCodeResult ExportSave(const std::string& dataFolder) {
    SaveCodeResult result;
    if (!Preferences().HasKey("Save")) return {false, Texts::Get("saveCode.nothingToExport"), ""};
    result.code = EncodeSaveCode(Preferences().AllRows());
    const std::string file = (std::filesystem::path(dataFolder) / kExportFileName).string();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << result.code << "\n";
    out.close();
    // Checked after close, which flushes, so a write that fails only then is noticed. The code is
    // still returned although the file is not good.
    if (!out) return {false, Texts::Format("saveCode.notWritten", {{"file", file}}), result.code};
    result.done = true;
    result.message = Texts::Format("saveCode.written", {{"file", file}});
    return result;
}

SaveCodeResult ImportSave(const std::string& code, const std::string& dataFolder) {
    DecodedSaveCode decoded = DecodeSaveCode(code);
    if (!decoded.rows) return {false, decoded.message, ""};
    // A folder without a town has nothing to back up, and the message must not say otherwise.
    const bool replacesTown = Preferences().HasKey("Save");
    // Also reports done when there is no town to copy, so an import into an empty store goes
    // ahead.
    BackupResult backup = MakeBackup(dataFolder, Clock::UtcNow());
    if (!backup.done) return {false, Texts::Format("saveCode.notImported", {{"reason", backup.message}}), ""};
    if (!Preferences().ReplaceAllRows(*decoded.rows))
        return {false, Texts::Get("saveCode.notReplaced"), ""};
    return {true, Texts::Get(replacesTown ? "saveCode.imported" : "saveCode.importedIntoEmpty"), ""};
}

}  // namespace Global
