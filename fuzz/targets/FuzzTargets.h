#pragma once
// The readers of outside data under the fuzzer: each target takes any bytes and must report,
// never crash, hang or break a promise of its reader. The fuzzers (fuzz/CMakeLists.txt) and the
// test suite (replaying fuzz/corpus/<name>/*) both run them through this table.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

struct FuzzTarget {
    const char* name;  // also the folder of its seed corpus, fuzz/corpus/<name>
    // Once before the inputs: installs what the reader needs (the shipped content, a scratch folder).
    void (*prepare)();
    void (*run)(const uint8_t* data, std::size_t size);
};

const std::vector<FuzzTarget>& FuzzTargets();
const FuzzTarget* FindFuzzTarget(std::string_view name);

namespace FuzzSupport {

// The shipped assets folder.
std::filesystem::path ShippedAssets();
// A folder of this process, removed at its exit.
const std::filesystem::path& ScratchFolder();
// The shipped content, loaded and installed (the store and scene readers resolve names in it).
void InstallShippedContent();
// A broken promise of a reader: says what and stops the process, so the fuzzer keeps the input.
[[noreturn]] void Broken(const char* what);
// What a start reads from the open store once its format proved usable: the settings, the
// progress, the time away and the waiting push messages. (The store values target's; the suite's
// table of bad store values reads the same way.)
void ReadTheStoreAsAStartDoes();

}  // namespace FuzzSupport

// The targets, one file each.
namespace FuzzTargetsOf {
void PrepareContent();
void Content(const uint8_t* data, std::size_t size);
void PrepareSceneData();
void SceneData(const uint8_t* data, std::size_t size);
void LanguageFile(const uint8_t* data, std::size_t size);
void Script(const uint8_t* data, std::size_t size);
void PrepareStoreValues();
void StoreValues(const uint8_t* data, std::size_t size);
void SaveCode(const uint8_t* data, std::size_t size);
}  // namespace FuzzTargetsOf
