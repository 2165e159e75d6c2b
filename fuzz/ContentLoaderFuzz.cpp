// Feeds arbitrary bytes to the content loader and checker as one content file: the first byte
// picks the kind, the rest is the file. Whatever the bytes, loading must report, never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "state/content/ContentChecker.h"

namespace {

// Made once per process and removed at exit; never destroyed, so the exit handler can still use it.
const std::filesystem::path& FuzzFolder() {
    static const std::filesystem::path* folder = [] {
        auto* root = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                               ("dustmere-fuzz-" + std::to_string(getpid())));
        for (const char* kind : kContentKinds) std::filesystem::create_directories(*root / "content" / kind);
        std::filesystem::create_directories(*root / "sprites/items");
        std::ofstream(*root / "sprites/items/wood.png") << "placeholder";
        std::atexit([] { std::filesystem::remove_all(FuzzFolder()); });
        return root;
    }();
    return *folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::filesystem::path root = FuzzFolder();
    for (const char* kind : kContentKinds) std::filesystem::remove(root / "content" / kind / "fuzz.json");
    const char* kind = kContentKinds[data[0] % std::size(kContentKinds)];
    std::ofstream(root / "content" / kind / "fuzz.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    LoadCheckedContent(root);
    return 0;
}
