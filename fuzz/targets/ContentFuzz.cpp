// One content file of any bytes: the first byte picks its kind, the rest is the file. Whatever
// the bytes, loading and checking report problems, never crash.
#include <filesystem>
#include <fstream>

#include "fuzz/targets/FuzzTargets.h"
#include "state/content/ContentChecker.h"

namespace {

std::filesystem::path Root() {
    return FuzzSupport::ScratchFolder() / "content-assets";
}

}  // namespace

namespace FuzzTargetsOf {

void PrepareContent() {
    for (const char* kind : kContentKinds) std::filesystem::create_directories(Root() / "content" / kind);
    std::filesystem::create_directories(Root() / "sprites/items");
    std::ofstream(Root() / "sprites/items/wood.png") << "placeholder";
}

void Content(const uint8_t* data, std::size_t size) {
    if (size == 0) return;
    for (const char* kind : kContentKinds) std::filesystem::remove(Root() / "content" / kind / "fuzz.json");
    const char* kind = kContentKinds[data[0] % std::size(kContentKinds)];
    std::ofstream(Root() / "content" / kind / "fuzz.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    LoadCheckedContent(Root());
}

}  // namespace FuzzTargetsOf
