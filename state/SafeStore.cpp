/*
 * Stores each value as two preference entries under hashed names: the value XORed with salt, and
 * an IntHash of the plain value as a check. Reading undoes the XOR and compares the check, and a
 * pair that does not match reads as missing. Floats travel through the integer path as their bit
 * pattern, and the Get methods and HasKey rest on FindInt, so they share that test.
 */
#include "state/SafeStore.h"

#include <openssl/evp.h>

#include <bit>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/store/PreferenceStore.h"
#include "state/SaveStore.h"

// Entries already stored depend on both constants: with a different salt or M, their values no
// longer match their checks and read as missing.
const int32_t SafeStore::salt = static_cast<int32_t>(DUSTMERE_SAFESTORE_SALT);
const int32_t SafeStore::M = static_cast<int32_t>(DUSTMERE_SAFESTORE_M);

namespace {

struct DigestDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
    void operator()(EVP_MD* digest) const { EVP_MD_free(digest); }
};

// The digest of `prefix` followed by `text` (main thread only, like the rest of the state).
std::string Sha256Hex(std::string_view prefix, const std::string& text) {
    // The algorithm and the context are created on the first call and reused; the init call below
    // starts a new digest each time.
    static std::unique_ptr<EVP_MD, DigestDeleter> sha256(EVP_MD_fetch(nullptr, "SHA256", nullptr));
    static std::unique_ptr<EVP_MD_CTX, DigestDeleter> context(EVP_MD_CTX_new());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!sha256 || !context || EVP_DigestInit_ex(context.get(), sha256.get(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), prefix.data(), prefix.size()) != 1 ||
        EVP_DigestUpdate(context.get(), text.data(), text.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
        Log::Error("SHA-256 is not available from libcrypto");
        return {};
    }
    static const char kHex[] = "0123456789ABCDEF";
    std::string hex(2 * length, '0');
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so the byte 0x3F becomes "3F".
        hex[2 * i] = kHex[digest[i] >> 4];
        hex[2 * i + 1] = kHex[digest[i] & 0xF];
    }
    return hex;
}

// Multiplies as unsigned, where overflow wraps, because signed overflow is undefined.
int32_t WrappingMultiply(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// The two stored keys of a protected value.
struct HashedKeys {
    std::string value;  // StringHash(key)
    std::string check;  // StringHash("_" + key)
};

// The same keys are used on every save and load, so their hashes are remembered for the run:
// one lookup a value instead of a digest, or a lookup for each of its two keys.
const HashedKeys& KeysOf(const std::string& key) {
    static std::unordered_map<std::string, HashedKeys> known;
    static const HashedKeys failed;
    auto found = known.find(key);
    if (found != known.end()) return found->second;
    HashedKeys keys{Sha256Hex("", key), Sha256Hex("_", key)};
    // A failed digest is not remembered, so the next call for this key tries again.
    if (keys.value.empty() || keys.check.empty()) return failed;
    return known.emplace(key, std::move(keys)).first->second;
}

}  // namespace

std::string SafeStore::StringHash(const std::string& text) {
    return Sha256Hex("", text);
}

// The signed shift is part of the result: for -1 the first step gives 0, while an unsigned shift
// would give 0xFFFF0000. Changing it would invalidate stored checks of negative values.
int32_t SafeStore::IntHash(int32_t x) {
    x ^= x >> 16;  // arithmetic shift: the sign is carried in
    x = WrappingMultiply(x, M);
    x ^= x >> 16;
    x = WrappingMultiply(x, M);
    x ^= x >> 16;
    return x;
}

void SafeStore::SetInt(const std::string& key, int32_t value) {
    PreferenceStore& prefs = Global::Preferences();
    const HashedKeys& keys = KeysOf(key);
    // XOR with the same salt restores the value on reading. The check is taken from the plain
    // value, so both entries must be written together.
    prefs.SetInt(keys.value, value ^ salt);
    prefs.SetInt(keys.check, IntHash(value));
}

std::optional<int32_t> SafeStore::FindInt(const std::string& key) {
    PreferenceStore& prefs = Global::Preferences();
    const HashedKeys& keys = KeysOf(key);
    std::optional<int32_t> stored = prefs.FindInt(keys.value);
    if (!stored) return std::nullopt;
    int32_t value = *stored ^ salt;
    // Callers cannot tell a failed check from a key never written; GetInt answers both with its
    // default.
    if (prefs.GetInt(keys.check) != IntHash(value)) return std::nullopt;
    return value;
}

int32_t SafeStore::GetInt(const std::string& key, int32_t defaultValue) {
    return FindInt(key).value_or(defaultValue);
}

void SafeStore::SetFloat(const std::string& key, float value) {
    // Copying the bits keeps the float exact, where a numeric conversion would drop the fraction:
    // 1.5 is stored from 0x3FC00000.
    SetInt(key, std::bit_cast<int32_t>(value));
}

std::optional<float> SafeStore::FindFloat(const std::string& key) {
    std::optional<int32_t> bits = FindInt(key);
    if (!bits) return std::nullopt;
    return std::bit_cast<float>(*bits);
}

float SafeStore::GetFloat(const std::string& key, float defaultValue) {
    return FindFloat(key).value_or(defaultValue);
}

bool SafeStore::HasKey(const std::string& key) {
    // Reads and checks the value, so an entry that fails its check counts as absent.
    return FindInt(key).has_value();
}

void SafeStore::DeleteKey(const std::string& key) {
    PreferenceStore& prefs = Global::Preferences();
    const HashedKeys& keys = KeysOf(key);
    prefs.DeleteKey(keys.value);
    prefs.DeleteKey(keys.check);
}
