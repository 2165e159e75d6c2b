#pragma once
// A running 64-bit hash of what a frame draws, to tell a changed item from an equal one. It
// takes eight bytes a step: it runs over every vertex of the interface each frame.
#include <cstddef>
#include <cstdint>
#include <cstring>

struct FrameHash {
    std::uint64_t value = 14695981039346656037ull;

    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (; size >= 8; size -= 8, bytes += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes, 8);
            Mix(word);
        }
        std::uint64_t rest = size;
        for (std::size_t i = 0; i < size; ++i) rest = (rest << 8) | bytes[i];
        Mix(rest);
    }
    template <typename T>
    void Add(const T& thing) {
        AddBytes(&thing, sizeof thing);
    }

private:
    void Mix(std::uint64_t word) {
        value = (value ^ word) * 1099511628211ull;
        value ^= value >> 29;
    }
};
