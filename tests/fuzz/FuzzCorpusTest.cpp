// Every fuzz target's committed seed corpus, replayed as the fuzzer would run it: an input that
// crashes or breaks a reader's promise stops the suite here too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/targets/FuzzTargets.h"

namespace {

// Directory order is unspecified, so the paths are sorted to replay in the same order on each run.
// A missing folder gives an empty list, which the test reports as a failure.
std::vector<std::filesystem::path> SeedsOf(const std::string& target) {
    std::vector<std::filesystem::path> seeds;
    const std::filesystem::path folder = std::filesystem::path(DUSTMERE_SOURCE_DIR) / "fuzz/corpus" / target;
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder)) seeds.push_back(entry.path());
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

class FuzzCorpus : public ::testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzCorpus, EverySeedIsReadWithoutHarm) {
    const FuzzTarget& target = GetParam();
    const std::vector<std::filesystem::path> seeds = SeedsOf(target.name);
    ASSERT_FALSE(seeds.empty()) << "no seeds in fuzz/corpus/" << target.name;
    // Runs once for all seeds of the target. Each seed is then judged inside run itself, since
    // nothing is checked here after it returns.
    target.prepare();
    for (const std::filesystem::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        // Binary mode keeps the bytes as stored, with no line-ending translation.
        std::ifstream in(seed, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        target.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
}

// GoogleTest accepts only unique suffixes of letters, digits and underscores, so target names must
// keep to that.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, ::testing::ValuesIn(FuzzTargets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
