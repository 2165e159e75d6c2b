#pragma once
// The protected encoding of saved progress: a value under logical key K is kept as two ints of
// the preference store, StringHash(K) -> value XOR salt and StringHash("_" + K) -> IntHash(value),
// so keys are not readable and an edited value fails its check and reads as missing.
#include <cstdint>
#include <optional>
#include <string>

class SafeStore {
public:
    // Settings of the build; changing either makes every existing save unreadable.
    static const int32_t salt;
    static const int32_t M;

    static void SetInt(const std::string& key, int32_t value);
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    // The stored value when it exists and passes its check.
    static std::optional<int32_t> FindInt(const std::string& key);
    static std::optional<float> FindFloat(const std::string& key);

    // SHA-256 of the UTF-8 bytes, as 64 upper-case hex digits (empty when libcrypto fails).
    static std::string StringHash(const std::string& text);
    static int32_t IntHash(int32_t x);
};
