/*
 * Prepares an empty save, a headless desktop and a hand-driven clock, then lets Run play the town
 * in turns until the story, the play limit or a chosen chapter end stops it. Each turn advances
 * clock and engine by six frames and books the dollars that came in before the player may act.
 * PlayTurn turns changes of story quest into finished rows, from which the summary and quests.csv
 * are written at the end, while the timeline is written as play goes on. Play and time away are
 * kept apart, since waits, sessions and the limit count play only.
 */
#include "app/Simulator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "app/IncomeBook.h"
#include "app/SimulatedPlayer.h"
#include "economy/Ledger.h"
#include "platform/assets/AssetPaths.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/Desktop.h"
#include "quests/QuestEngine.h"
#include "session/Scenes.h"
#include "session/UIGameHelper.h"
#include "state/StoreOpening.h"

namespace {

// The longest frame the game takes. Only the frame before the player looks lays the screens
// out: that is most of a frame's cost, and nobody watches the others.
constexpr float frameSeconds = Time::maximumDeltaTime;
constexpr int framesPerTurn = 6;          // the player looks every 2 s of play
constexpr double timelineEvery = 60;      // seconds of play between timeline rows
constexpr double loadingLimit = 120;      // seconds of frames the loading scene may take

// Doubles the quotes inside the text, so a name with commas or quotes stays one CSV field: a"b
// becomes "a""b".
std::string Csv(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string Minutes(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds / 60);
    return text;
}

// Rounds to whole minutes before splitting off the hours, so the minutes part never shows 60: 3599
// seconds give 1:00 and 3690 seconds give 1:02.
std::string HoursMinutes(double seconds) {
    const long total = std::lround(seconds / 60);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    return text;
}

struct QuestRow {
    std::string name;
    double start = 0, end = 0;  // time as the game counts it
    double longestWait = 0;     // seconds of play with nothing to do
    // Set together with longestWait; stays empty as long as no wait was recorded.
    std::string waitedFor;
    bool endsChapter = false;
};

class Run {
public:
    // Keeps a reference to the options, so they must outlive the run. The schedule has its own
    // generator, apart from the game's Random, so the lengths of sessions and absences depend on
    // the seed alone.
    explicit Run(const SimulationOptions& options) : options(options), schedule(options.seed) {}

    int Go();

private:
    bool ReachGameScene();
    void PlayTurn();
    void LeaveForAWhile();
    void WriteTimelineHeader();
    void WriteTimelineRow();
    bool StoryDone() const;
    bool ChapterEndReached() const;
    void WriteSummary();
    void WriteIncome(std::ostream& text) const;

    // Takes in only the part of the absences the game credited; awayTaken holds the full time
    // gone.
    double Counted() const { return play + awayCounted; }
    // Each call uses up one number of the shared schedule, so an extra call shifts the later
    // sessions and absences. A draw of 41 leaves 41 % 21 = 20, hence 55 minutes or 3300 seconds.
    double NextSession() { return 60.0 * (35 + static_cast<double>(schedule() % 21)); }  // 35..55 min
    double NextAbsence() { return 60.0 * (10 + static_cast<double>(schedule() % 21)); }  // 10..30 min

    const SimulationOptions& options;
    std::mt19937_64 schedule;
    std::ofstream timeline;
    // All in seconds. Only the loop in Go moves play, so loading and absences are not in it.
    double play = 0, awayTaken = 0, awayCounted = 0;
    // Both are marks on the play clock, so an absence brings neither closer.
    double nextRow = 0, leaveAt = 0;
    // Play time at the last turn in which the player acted or the quest changed; waits are
    // measured from here.
    double waitStart = 0;
    std::string waitingFor;
    // Null until Go has reached the game scene, because the player is built on that scene.
    std::unique_ptr<SimulatedPlayer> player;
    std::string currentQuest;
    // Row of the quest named in currentQuest; it joins done once that quest is no longer the
    // current one.
    QuestRow current;
    std::vector<QuestRow> done;
    int absences = 0;
    // Both are handed to the player as well. Run itself books only dollars, but moves both to the
    // next chapter together so that their chapters keep matching.
    IncomeBook dollars, coins;
    bool stoppedAtChapterEnd = false;
};

// The limit counts simulated seconds, not real ones; a loading scene that never hands over gives
// false instead of an endless loop.
bool Run::ReachGameScene() {
    for (double t = 0; t < loadingLimit; t += frameSeconds) {
        Clock::Advance(frameSeconds);
        Engine::Frame(frameSeconds);
        if (Scene* scene = Engine::ActiveScene(); scene && scene->name() == Scenes::game) return true;
    }
    return false;
}

// WriteTimelineRow must walk resources and buildings in this same order, or values land under the
// wrong names.
void Run::WriteTimelineHeader() {
    timeline << "minutes,play_minutes,away_minutes,quests_done,quest";
    for (const Resource& resource : Global::resources) timeline << "," << Csv(resource.name);
    for (const Buildings& building : Global::buildings) timeline << "," << Csv("level " + building.name);
    timeline << "\n";
}

void Run::WriteTimelineRow() {
    timeline << Minutes(Counted()) << "," << Minutes(play) << "," << Minutes(awayCounted) << "," << done.size()
             << "," << Csv(currentQuest);
    for (const Resource& resource : Global::resources) timeline << "," << resource.amount;
    for (const Buildings& building : Global::buildings) timeline << "," << building.level;
    timeline << "\n";
}

// A town before its first quest can also have no current and no next one, so a finished row is
// required too. WriteSummary relies on that when it reads done.back().
bool Run::StoryDone() const {
    return !done.empty() && !Global::FindCurrentStoryQuest() && !Global::FindNextStoryQuest();
}

// The closing quest must be fully met but still current. It has no row in done yet, hence the + 1:
// with untilChapterEnd at 2, one closing quest in done and the open one make 2. Zero or less turns
// the stop off.
bool Run::ChapterEndReached() const {
    if (options.untilChapterEnd <= 0) return false;
    const ScriptableQuest* quest = Global::FindCurrentStoryQuest();
    if (!quest || !quest->EndsChapter() || Global::QuestCompletedPersent(*quest) < 100) return false;
    const auto ended = std::count_if(done.begin(), done.end(), [](const QuestRow& row) { return row.endsChapter; });
    return ended + 1 == options.untilChapterEnd;
}

// The quest is looked up after the player has acted, so a change the player brought about is
// booked in the same turn.
void Run::PlayTurn() {
    const PlayerTurn turn = player->TakeTurn();
    if (turn.acted) {
        waitStart = play;
    } else if (play - waitStart > current.longestWait) {
        // A wait grows look by look: after an action at 100 s, idle looks at 102 and 104 s record
        // 2 and then 4 s. Only a wait longer than the quest's record replaces it and its reason.
        current.longestWait = play - waitStart;
        current.waitedFor = turn.waitingFor;
    }
    const ScriptableQuest* quest = Global::FindCurrentStoryQuest();
    const std::string name = quest ? quest->name : "";
    // Quests are told apart by name alone, so two in a row must not share one.
    if (name == currentQuest) return;
    // Empty before the first quest or when none is current; then there is no row to close.
    if (!currentQuest.empty()) {
        current.end = Counted();
        done.push_back(current);
        // The chapter turns after the player's turn, so whatever was booked during it still falls
        // to the chapter that ends.
        if (current.endsChapter) {
            dollars.NextChapter();
            coins.NextChapter();
        }
    }
    currentQuest = name;
    current = QuestRow{};
    current.name = name;
    current.endsChapter = quest && quest->EndsChapter();
    current.start = Counted();
    // A wait does not carry over into the next quest.
    waitStart = play;
}

// As a player closing the game: the pause saves, the clock runs on, the return collects and the
// idle panel is closed.
void Run::LeaveForAWhile() {
    const double away = NextAbsence();
    player->BeforeLeaving();
    // Read after BeforeLeaving, so that what the player does on the way out is not taken for
    // income from the absence.
    const int64_t before = Global::GetDollarsAmount();
    Engine::ApplicationPause(true);
    // The clock jumps without a frame being run, and play stays put, so the absence lengthens no
    // wait.
    Clock::Advance(away);
    Engine::ApplicationPause(false);
    awayTaken += away;
    // Read between the return and the closing of the panel.
    awayCounted += Global::idleSecondsPending;
    ++absences;
    if (UIGameHelper::singleton) UIGameHelper::singleton->ClosePanelIdleTime();
    // Measured last, so that dollars paid on the return and on closing the panel are both
    // included.
    dollars.Earn("time away", Global::GetDollarsAmount() - before);
}

int Run::Go() {
    if (!ReachGameScene()) {
        std::fprintf(stderr, "simulate: the game scene did not start\n");
        return 1;
    }
    player = std::make_unique<SimulatedPlayer>(*Engine::ActiveScene(), dollars, coins);
    timeline.open(std::filesystem::path(options.outDir) / "timeline.csv", std::ios::trunc);
    WriteTimelineHeader();
    WriteTimelineRow();  // the town as it starts
    nextRow = timelineEvery;
    leaveAt = NextSession();
    // In seconds of play: 5 hours give 18000, however long the absences were. It is checked
    // between turns, so the last turn may run slightly past it.
    const double limit = options.hours * 3600;
    while (play < limit && !StoryDone()) {
        // Between the player's looks the town earns by itself: taxes and takings.
        const int64_t before = Global::GetDollarsAmount();
        for (int i = 0; i < framesPerTurn; ++i) {
            Clock::Advance(frameSeconds);
            if (i + 1 < framesPerTurn)
                Engine::Step(frameSeconds);
            else
                Engine::Frame(frameSeconds);
        }
        play += frameSeconds * framesPerTurn;
        // Covers this turn's frames only; the player's own dealings come later and stay out.
        dollars.Earn("taxes", Global::GetDollarsAmount() - before);
        // Sampled once, before the player can spend: a bank full now counts the whole turn as
        // full.
        if (Global::GetDollarsAmount() >= Global::BankCapacity()) dollars.AtCap(frameSeconds * framesPerTurn);
        // Before the player's turn, which would claim it.
        if (ChapterEndReached()) {
            stoppedAtChapterEnd = true;
            break;
        }
        PlayTurn();
        if (play >= nextRow) {
            WriteTimelineRow();
            // Moves on from the mark, not from play, so a late row does not delay the ones after
            // it.
            nextRow += timelineEvery;
        }
        if (play >= leaveAt) {
            LeaveForAWhile();
            leaveAt = play + NextSession();
        }
    }
    // The closing state, also when the run stopped between two marks.
    WriteTimelineRow();
    WriteSummary();
    return 0;
}

void Run::WriteSummary() {
    const std::filesystem::path out = options.outDir;
    std::ofstream quests(out / "quests.csv", std::ios::trunc);
    quests << "quest,start_minutes,end_minutes,minutes,longest_wait_minutes,waited_for,ends_chapter\n";
    // Points into done or at current, neither of which changes while the summary is written.
    const QuestRow* longest = nullptr;
    for (const QuestRow& row : done) {
        quests << Csv(row.name) << "," << Minutes(row.start) << "," << Minutes(row.end) << ","
               << Minutes(row.end - row.start) << "," << Minutes(row.longestWait) << "," << Csv(row.waitedFor) << ","
               << (row.endsChapter ? 1 : 0) << "\n";
        // Strictly longer, so the earliest of equal waits is kept.
        if (!longest || row.longestWait > longest->longestWait) longest = &row;
    }
    // The quest still open at the end waits too.
    if (!currentQuest.empty() && (!longest || current.longestWait > longest->longestWait)) longest = &current;

    // Collected in memory because the same text goes to summary.txt and to standard output.
    std::ostringstream text;
    const bool finished = StoryDone();
    // A finished story is timed by the end of its last quest, an unfinished one by the time
    // counted so far.
    text << "finished: " << (finished ? "yes" : "no") << "\n"
         << "story_minutes: " << Minutes(finished ? done.back().end : Counted()) << "\n"
         << "longest_wait_minutes: " << Minutes(longest ? longest->longestWait : 0) << "\n"
         << "\n"
         << (finished ? "The story ends at " : "The story is not finished after ") << HoursMinutes(Counted())
         << " (h:mm) as the game counts it: " << HoursMinutes(play) << " of play and " << HoursMinutes(awayCounted)
         << " of time away counted (" << HoursMinutes(awayTaken) << " taken in " << absences << " absences).\n"
         << done.size() << " story quests done"
         << (finished ? "" : "; still open: " + (currentQuest.empty() ? std::string("none") : currentQuest))
         << ".\n";
    if (longest)
        text << "Longest wait with nothing to do: " << Minutes(longest->longestWait) << " min of play in \""
             << longest->name << "\" (" << longest->waitedFor << ").\n";
    if (stoppedAtChapterEnd)
        text << "Stopped with \"" << currentQuest << "\" met and unclaimed, the end of chapter " << options.untilChapterEnd
             << "; the town is saved in " << (out / "save").string() << ".\n";
    int chapter = 0;
    for (const QuestRow& row : done)
        if (row.endsChapter)
            text << "Chapter " << ++chapter << " ends at " << HoursMinutes(row.end) << " (" << row.name << ").\n";
    WriteIncome(text);
    const SystemsUsed& used = player->Used();
    text << "The player spun the wheel " << used.wheelSpins << " times, used " << used.boostsUsed << " boosts, bought "
         << used.heroPartsBought << " hero parts and " << used.settlersBought << " settlers, placed "
         << used.heroesPlaced << " heroes and chose a prayer " << used.prayersChosen << " times. Heroes:";
    const char* separator = " ";
    for (const People& hero : Global::heroes) {
        text << separator << hero.name << " level " << hero.level << " (" << hero.parts << " parts"
             << (hero.placeId.empty() || hero.placeId == "None" ? "" : ", at " + hero.placeId) << ")";
        separator = ", ";
    }
    text << (Global::heroes.empty() ? " none.\n" : ".\n");
    text << "\nminutes  quest (longest wait, for what)\n";
    for (const QuestRow& row : done) {
        char line[64];
        // Right-aligned to the width of "minutes" in the heading: 750 seconds print as 12.5 after
        // three spaces.
        std::snprintf(line, sizeof line, "%7s  ", Minutes(row.end - row.start).c_str());
        text << line << row.name << " (" << Minutes(row.longestWait) << " min";
        if (!row.waitedFor.empty()) text << ", " << row.waitedFor;
        text << ")\n";
    }
    // The temporary stream closes at the end of this statement, which puts the text on disk.
    std::ofstream(out / "summary.txt", std::ios::trunc) << text.str();
    std::ofstream income(out / "income.csv", std::ios::trunc);
    income << "chapter,currency,kind,source,amount\n";
    for (const auto& [currency, book] : {std::pair{"dollars", &dollars}, std::pair{"coins", &coins}}) {
        // Starts again for each currency, so dollars and coins of one chapter carry the same
        // number.
        int chapter = 0;
        for (const IncomeBook::Chapter& entries : book->Chapters()) {
            ++chapter;
            for (const auto& [kind, list] : {std::pair{"earned", &entries.earned}, std::pair{"spent", &entries.spent}})
                for (const auto& [source, amount] : *list)
                    income << chapter << "," << currency << "," << kind << "," << Csv(source) << "," << amount << "\n";
        }
    }
    std::printf("%s", text.str().c_str());
}

// Per chapter: what the dollars and coins came from and went to, and the play spent with the
// bank full (income thrown away).
void Run::WriteIncome(std::ostream& text) const {
    // Writes the total first, then its sources: taxes 300 and time away 50 give "350 (taxes 300,
    // time away 50)". Without entries only a 0 is written.
    const auto list = [&](const IncomeBook::Entries& entries) {
        int64_t total = 0;
        for (const auto& [source, amount] : entries) total += amount;
        text << total;
        const char* separator = " (";
        for (const auto& [source, amount] : entries) {
            text << separator << source << " " << amount;
            separator = ", ";
        }
        text << (entries.empty() ? "" : ")");
    };
    int chapter = 0;
    for (size_t i = 0; i < dollars.Chapters().size(); ++i) {
        const IncomeBook::Chapter& money = dollars.Chapters()[i];
        if (money.earned.empty() && money.spent.empty()) continue;
        text << "Chapter " << ++chapter << " dollars earned ";
        list(money.earned);
        text << "; spent ";
        list(money.spent);
        text << "; " << Minutes(money.secondsAtCap) << " min of play with the bank full.\n";
        // The loop is bounded by the dollar chapters, so the index needs its own check against the
        // coins.
        if (i < coins.Chapters().size()) {
            text << "Chapter " << chapter << " coins earned ";
            list(coins.Chapters()[i].earned);
            text << "; spent ";
            list(coins.Chapters()[i].spent);
            text << ".\n";
        }
    }
}

}  // namespace

// Failures during setup are printed and return 1 before any play. Once the store is open, each way
// out has to close it.
int RunSimulation(const SimulationOptions& options) {
    std::filesystem::path assets = options.assetsDir;
    if (assets.empty()) {
        const AssetsFolder found = DefaultAssetsFolder();
        if (found.path.empty()) {
            std::fprintf(stderr, "%s\n", found.error.c_str());
            return 1;
        }
        assets = found.path;
    }
    // A fresh town every run: the save lives in the output folder and starts empty.
    const std::filesystem::path save = std::filesystem::path(options.outDir) / "save";
    std::error_code error;
    std::filesystem::remove_all(save, error);
    // Creates the output folder too, as the parent of save; Go opens its files there, and a file
    // stream makes no folders.
    std::filesystem::create_directories(save, error);
    if (error) {
        std::fprintf(stderr, "simulate: cannot create %s: %s\n", save.string().c_str(), error.message().c_str());
        return 1;
    }
    const Global::StoreOpening store = Global::OpenStore(save.string());
    if (!store.opened) {
        std::fprintf(stderr, "%s\n", store.message.c_str());
        return 1;
    }
    // Keeps the low 32 bits, while Run's schedule takes all 64: seeds 1 and 4294967297 give Random
    // the same seed but the schedule different ones.
    Random::Seed(static_cast<std::uint32_t>(options.seed));
    // Hours of the town's chatter would bury the summary.
    Log::SetPrintLevel(Log::Level::Warning);
    DesktopOptions desktopOptions;
    desktopOptions.headless = true;
    desktopOptions.assetsDir = assets.string();
    std::string problem;
    std::unique_ptr<Desktop> desktop = Desktop::Open(desktopOptions, problem);
    if (!desktop) {
        Global::CloseStore();
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    desktop->SyncScreenSize();
    // A fixed start: the same seed makes the same run on any day.
    Clock::SetManual(Clock::TimePoint{} + std::chrono::hours(24 * 365 * 56));
    Scenes::Register(assets);
    Engine::LoadScene(Scenes::loading);
    // Run is a temporary, so its player and the open timeline are gone after this statement,
    // before the engine is reset. The exit code is held back so that the shutdown below also
    // follows a failed start.
    const int exitCode = Run(options).Go();
    Engine::ApplicationQuit();
    Engine::Reset();
    desktop.reset();
    // Closed last, so the store stays open while the engine quits and the desktop goes away.
    Global::CloseStore();
    return exitCode;
}
