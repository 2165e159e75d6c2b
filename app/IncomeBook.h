#pragma once
// What a simulated town earned and spent, by chapter and by where it came from: the figures a
// designer sets prices against (what the taxes bring, what selling goods brings, what the story
// pays). Sources are free words ("taxes", "selling goods", ...), kept in the order first booked.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class IncomeBook {
public:
    using Entries = std::vector<std::pair<std::string, int64_t>>;

    // Into the chapter under way; nothing for an amount of 0.
    void Earn(const std::string& source, int64_t amount) { Add(Current().earned, source, amount); }
    void Spend(const std::string& on, int64_t amount) { Add(Current().spent, on, amount); }
    void AtCap(double seconds) { Current().secondsAtCap += seconds; }
    void NextChapter() { chapters.emplace_back(); }

    struct Chapter {
        Entries earned;
        Entries spent;
        double secondsAtCap = 0;  // play with the bank full, when income is thrown away
    };
    const std::vector<Chapter>& Chapters() const { return chapters; }

private:
    static void Add(Entries& entries, const std::string& source, int64_t amount) {
        if (amount == 0) return;
        for (auto& [name, sum] : entries)
            if (name == source) {
                sum += amount;
                return;
            }
        entries.emplace_back(source, amount);
    }
    Chapter& Current() { return chapters.back(); }

    std::vector<Chapter> chapters = std::vector<Chapter>(1);
};
