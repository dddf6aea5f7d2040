#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/random.hpp"
#include "scores/score_file.hpp"
#include "scores/score_line.hpp"
#include "support/fakes.hpp"
#include "support/game_setup.hpp"
#include "support/scratch_folder.hpp"
#include "support/stored_table.hpp"

namespace zorbatrix {
namespace {

namespace fs = std::filesystem;
using testing::failure_told;
using testing::GameFixture;
using testing::kDamagedFile;
using testing::ScratchFolder;
using testing::store_table;

using testing::folder_names;
using testing::read_bytes;
using testing::write_bytes;

void age(const fs::path& path, std::chrono::seconds by) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - by);
}

std::string stored(const std::string& record) {
  SharedRandom random;
  return scramble_line(record, random);
}

// The line with its last trailer character standing for another digit.
std::string with_trailer_changed(std::string line) {
  char& last = line.back();
  last = static_cast<char>(last == score_line::kTrailerOffset + score_line::kCharacterShift ? last + 1 : last - 1);
  return line;
}

const std::string kHeader = std::to_string(score_line::kHeaderNumber) + "\t";
const std::string kLockFileName = std::string(kScoreFileName) + kLockSuffix;

struct ReadCase {
  const char* name;
  std::optional<std::string> content;  // none: no file at all
  std::vector<ScoreEntry> pairs;
  bool damaged;
};

class ReadingTheFile : public ::testing::TestWithParam<ReadCase> {
 protected:
  ScratchFolder folder;
};

TEST_P(ReadingTheFile, GivesTheEntriesOrNone) {
  const ReadCase& c = GetParam();
  if (c.content) write_bytes(kScoreFileName, *c.content);
  const ScoreFileContents contents = read_score_file();
  EXPECT_EQ(contents.pairs, c.pairs);
  EXPECT_EQ(contents.damaged, c.damaged);
  if (c.content) {
    EXPECT_EQ(read_bytes(kScoreFileName), *c.content) << "the file is left as it was";
  }
}

const std::string kAccented = "Aaaaaaaaaaaaaa\xE9";  // "...é" in Latin-1: 15 characters

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingTheFile,
    ::testing::Values(
        ReadCase{"NoFile", std::nullopt, {}, false}, ReadCase{"EmptyFile", "", {}, false},
        ReadCase{"EmptyFirstLine", "\r\n" + stored(kHeader + "5\tx\t") + "\r\n", {}, false},
        ReadCase{"ShorterThanEight", "abc\r\n", {}, true},
        ReadCase{"RecordWithoutEntries", stored(kHeader) + "\r\n", {}, false},
        ReadCase{"ThreeEntries",
                 stored(kHeader + "900\tAnn\t50\tBob\t7\tCy\t") + "\r\n",
                 {{900, "Ann"}, {50, "Bob"}, {7, "Cy"}},
                 false},
        ReadCase{"NoLineEnd", stored(kHeader + "900\tAnn\t"), {{900, "Ann"}}, false},
        ReadCase{"SecondLineIgnored", stored(kHeader + "900\tAnn\t") + "\r\n" + "garbage\r\n", {{900, "Ann"}}, false},
        ReadCase{"ScoreOfZeroLeftOut",
                 stored(kHeader + "900\tAnn\t0\tZed\t12\tBo\t") + "\r\n",
                 {{900, "Ann"}, {12, "Bo"}},
                 false},
        ReadCase{"LastNameWithoutItsTab", stored(kHeader + "900\tAnn\t12\tBo") + "\r\n", {{900, "Ann"}}, false},
        ReadCase{"Latin1Name", stored(kHeader + "900\t" + kAccented + "\t") + "\r\n", {{900, kAccented}}, false},
        ReadCase{"WrongHeader", stored("1234\t900\tAnn\t") + "\r\n", {}, true},
        ReadCase{"ScoreNotANumber", stored(kHeader + "900\tAnn\tlots\tBob\t") + "\r\n", {}, true},
        ReadCase{"ChangedTrailer", with_trailer_changed(stored(kHeader + "900\tAnn\t")) + "\r\n", {}, true},
        ReadCase{"LineLongerThanRead", std::string(kLongestLineRead + 10, '\x90') + "\r\n", {}, true}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(ScoreFile, WritesOneLineWithALineEndThatReadsBack) {
  ScratchFolder folder;
  SharedRandom random;
  const std::vector<ScoreEntry> pairs = {{1200, "Ann"}, {300, kAccented}};
  ASSERT_TRUE(store_table(pairs, random));
  const std::string bytes = read_bytes(kScoreFileName);
  EXPECT_EQ(bytes.find("\r\n"), bytes.size() - 2);
  EXPECT_EQ(read_score_file().pairs, (std::vector<ScoreEntry>{{1200, "Ann"}, {300, kAccented}}));
  EXPECT_EQ(folder_names(), std::vector<std::string>{kScoreFileName});
}

// The writer reads its own line back before it stores it: a record far
// beyond the longest one the table hands over cannot be carried, and the
// earlier file stays.
TEST(ScoreFile, ALineThatWouldNotReadBackIsNeverWritten) {
  ScratchFolder folder;
  SharedRandom random;
  ASSERT_TRUE(store_table({{5, "x"}}, random));
  const std::string earlier = read_bytes(kScoreFileName);
  const std::vector<ScoreEntry> too_many(40, ScoreEntry{12345678, std::string(15, 'n')});
  EXPECT_FALSE(store_table(too_many, random));
  EXPECT_EQ(read_bytes(kScoreFileName), earlier);
  EXPECT_EQ(folder_names(), std::vector<std::string>{kScoreFileName});
}

TEST(ScoreFile, ADirectoryOfThatNameReadsAsNoEntriesAndStaysADirectory) {
  ScratchFolder folder;
  fs::create_directory(kScoreFileName);
  write_bytes(fs::path(kScoreFileName) / "inside", "kept");
  EXPECT_EQ(read_score_file().pairs.size(), 0u);
  EXPECT_FALSE(read_score_file().damaged);
  SharedRandom random;
  EXPECT_FALSE(store_table({{5, "x"}}, random));
  EXPECT_TRUE(fs::is_directory(kScoreFileName));
  EXPECT_EQ(read_bytes(fs::path(kScoreFileName) / "inside"), "kept");
  EXPECT_EQ(folder_names(), std::vector<std::string>{kScoreFileName});
}

// ---- Saving from the game, when the file cannot be written ----

// A game whose table came from an earlier file and whose next OK records a
// score of 777 for "New".
struct SavingGame {
  GameFixture f;
  std::string earlier;

  SavingGame() {
    SharedRandom random;
    store_table({{500, "Old"}}, random);
    earlier = read_bytes(kScoreFileName);
    f.game.load_table();
    GameSetup::score(f.game) = 777;
    f.set_board({"RG"});  // no move: the game ends and the name entry opens
    f.name_field = "New";
  }
  // OK was pressed: the entry is in the table, a new board is dealt.
  bool recorded_and_went_on() const {
    return f.game.table().count() == 2 && f.game.table().line(1) == "00000777\tNew" && !f.game.game_over_shown() &&
           f.game.board().count() == 1 + 132;
  }
};

TEST(SavingFails, WhenTheFileNameIsTakenByADirectory) {
  ScratchFolder folder;
  SavingGame saving;
  fs::rename(kScoreFileName, "earlier");
  fs::create_directory(kScoreFileName);
  saving.f.ok();
  EXPECT_TRUE(saving.recorded_and_went_on());
  EXPECT_EQ(failure_told(saving.f.recorded), "HiScore.dat is a folder");
  EXPECT_TRUE(fs::is_empty(kScoreFileName));
  EXPECT_EQ(folder_names(), (std::vector<std::string>{kScoreFileName, "earlier"}));
}

// A link to something that is no plain file (a device, a pipe) is refused
// before anything is made beside what it names: no lock file there either.
TEST(SavingFails, WhenTheLinkNamesNoPlainFileAndNothingIsMadeBesideIt) {
  ScratchFolder folder;
  SavingGame saving;
  fs::create_directory("elsewhere");
  ASSERT_EQ(::mkfifo("elsewhere/pipe", 0600), 0);
  fs::remove(kScoreFileName);
  fs::create_symlink("elsewhere/pipe", kScoreFileName);
  saving.f.ok();
  EXPECT_TRUE(saving.recorded_and_went_on());
  EXPECT_EQ(failure_told(saving.f.recorded), "elsewhere/pipe is not a plain file");
  EXPECT_FALSE(saving.f.game.save_state().saved());
  std::vector<std::string> beside;
  for (const auto& entry : fs::directory_iterator("elsewhere")) beside.push_back(entry.path().filename().string());
  EXPECT_EQ(beside, std::vector<std::string>{"pipe"});
}

// An entry whose save failed stays pending: once the fault is gone, a retry,
// or the next entry's save, stores it, and a fresh start shows it.
TEST(SavingFails, TheEntryStaysPendingAndGoesWithTheNextSaveThatGetsThrough) {
  for (const bool by_retry : {true, false}) {
    ScratchFolder folder;
    SavingGame saving;
    fs::rename(kScoreFileName, "earlier");
    fs::create_directory(kScoreFileName);
    saving.f.ok();
    ASSERT_FALSE(saving.f.game.save_state().saved());
    fs::remove(kScoreFileName);
    fs::rename("earlier", kScoreFileName);
    if (by_retry) {
      saving.f.game.retry_save();
    } else {
      GameSetup::score(saving.f.game) = 600;
      saving.f.set_board({"RG"});
      saving.f.name_field = "Next";
      saving.f.ok();
    }
    EXPECT_TRUE(saving.f.game.save_state().saved());
    std::vector<ScoreEntry> expected = {{777, "New"}, {500, "Old"}};
    if (!by_retry) expected.insert(expected.begin() + 1, {600, "Next"});
    EXPECT_EQ(read_score_file().pairs, expected) << (by_retry ? "retry" : "next save");
  }
}

TEST(SavingFails, WhenTheWriteStopsMidwayAtAFileSizeLimit) {
  ScratchFolder folder;
  SavingGame saving;
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = 64;  // far less than a line
  auto* const old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  saving.f.ok();
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_TRUE(saving.recorded_and_went_on());
  EXPECT_EQ(failure_told(saving.f.recorded), std::string("cannot write HiScore.dat: ") + std::strerror(EFBIG));
  EXPECT_EQ(read_bytes(kScoreFileName), saving.earlier);
  // The entry waits in a small file of its own beside it.
  const std::vector<std::string> names = folder_names();
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], kScoreFileName);
  EXPECT_EQ(read_bytes(names[1]), kept_file_text({777, "New"}));
  EXPECT_EQ(names[2], kLockFileName);
}

// The folder may not be written to. Permission bits do not stop root, so
// then the save runs in a child process that has given up root.
TEST(SavingFails, WhenTheFolderCannotBeWritten) {
  ScratchFolder folder;
  SavingGame saving;
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
        saving.f.ok();
        const bool told =
            failure_told(saving.f.recorded) == std::string("cannot create a file in .: ") + std::strerror(EACCES);
        std::_Exit(saving.recorded_and_went_on() && told ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(read_bytes(kScoreFileName), saving.earlier);
  EXPECT_EQ(folder_names(), std::vector<std::string>{kScoreFileName});
}

// ---- A damaged file ----

TEST(DamagedFile, IsKeptOnceBeforeTheFirstSaveReplacesIt) {
  ScratchFolder folder;
  const std::string damaged = with_trailer_changed(stored(kHeader + "900\tAnn\t")) + "\r\nmore\r\n";
  write_bytes(kScoreFileName, damaged);
  GameFixture f;
  f.game.load_table();
  EXPECT_EQ(f.game.table().count(), 0);
  EXPECT_EQ(read_bytes(kScoreFileName), damaged);

  for (const char* name : {"First", "Second"}) {
    GameSetup::score(f.game) = 40;
    f.set_board({"RG"});
    f.name_field = name;
    f.ok();
  }
  EXPECT_EQ(read_bytes(kDamagedFile), damaged);
  EXPECT_EQ(read_score_file().pairs, (std::vector<ScoreEntry>{{40, "Second"}, {40, "First"}}));
  EXPECT_EQ(folder_names(), (std::vector<std::string>{kScoreFileName, kDamagedFile, kLockFileName}));
}

// A game that started with the folder's file as it then was and whose next
// OK records `score` for `name`.
void finish_with(GameFixture& f, long long score, const std::string& name) {
  GameSetup::score(f.game) = score;
  f.set_board({"RG"});
  f.name_field = name;
}

// The names the table shows, highest first.
std::vector<std::string> shown_names(const Game& game) {
  std::vector<std::string> names;
  for (const ScoreEntry& entry : game.shown_entries()) names.push_back(entry.name);
  return names;
}

struct stat status_of(const fs::path& path) {
  struct stat st = {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

// ---- Two games in one folder ----

TEST(TwoGamesInOneFolder, NeitherSaveDropsTheOthersEntryInEitherOrder) {
  for (const bool ann_first : {true, false}) {
    ScratchFolder folder;
    SharedRandom random;
    ASSERT_TRUE(store_table({{500, "Old"}}, random));
    GameFixture ann, bob;
    ann.game.load_table();
    bob.game.load_table();
    finish_with(ann, 700, "Ann");
    finish_with(bob, 600, "Bob");
    GameFixture& first = ann_first ? ann : bob;
    GameFixture& second = ann_first ? bob : ann;
    first.ok();
    second.ok();
    EXPECT_EQ(read_score_file().pairs, (std::vector<ScoreEntry>{{700, "Ann"}, {600, "Bob"}, {500, "Old"}}));
    EXPECT_EQ(shown_names(second.game), (std::vector<std::string>{"Ann", "Bob", "Old"})) << "the merged table is shown";
    EXPECT_EQ(failure_told(second.recorded), "");
  }
}

// Both start from a full file: each entry counts once, the best sixteen stay.
TEST(TwoGamesInOneFolder, AMergedFullTableKeepsTheBestSixteenEachOnce) {
  ScratchFolder folder;
  SharedRandom random;
  std::vector<ScoreEntry> sixteen;
  for (int i = 16; i >= 1; --i) sixteen.push_back({i * 100, "n" + std::to_string(i)});
  ASSERT_TRUE(store_table(sixteen, random));
  GameFixture ann, bob;
  ann.game.load_table();
  bob.game.load_table();
  finish_with(ann, 2000, "Ann");
  finish_with(bob, 1800, "Bob");
  ann.ok();
  bob.ok();
  std::vector<ScoreEntry> expected = {{2000, "Ann"}, {1800, "Bob"}};
  expected.insert(expected.end(), sixteen.begin(), sixteen.begin() + 14);
  EXPECT_EQ(read_score_file().pairs, expected);
  EXPECT_EQ(bob.game.table().count(), 18) << "the table in memory keeps every line, each once";
}

// A lock held by another game is not waited for: the save is put off, the
// entry stays pending, and a retry after the lock is let go stores it.
TEST(TwoGamesInOneFolder, ALockHeldElsewhereLeavesTheEntryPendingUntilARetry) {
  ScratchFolder folder;
  GameFixture f;
  f.game.load_table();
  finish_with(f, 700, "Ann");
  const int held = ::open(kLockFileName.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  f.ok();
  EXPECT_TRUE(f.game.save_state().lock_held);
  EXPECT_EQ(failure_told(f.recorded), "") << "a wait is no failure to tell at once";
  EXPECT_EQ(f.game.save_state().why, "HiScore.dat.lock is held by another game that does not let it go");
  EXPECT_FALSE(fs::exists(kScoreFileName));
  EXPECT_EQ(shown_names(f.game), std::vector<std::string>{"Ann"});
  f.game.retry_save();
  EXPECT_TRUE(f.game.save_state().lock_held) << "still held";
  ::close(held);
  f.game.retry_save();
  EXPECT_TRUE(f.game.save_state().saved());
  EXPECT_EQ(read_score_file().pairs, (std::vector<ScoreEntry>{{700, "Ann"}}));
}

// Saves take turns on the folder as well as on the lock file, so a lock file
// that is a link, no plain file, or cannot be opened lets no save through
// unlocked: while another game holds the folder, the save waits.
struct LockFileCase {
  const char* name;
  std::function<void()> make;
  bool as_nobody;  // root opens any file: the mode is felt only without it
};

class LockFileThatCannotBeTaken : public ::testing::TestWithParam<LockFileCase> {};

TEST_P(LockFileThatCannotBeTaken, TheFolderStillKeepsSavesApart) {
  ScratchFolder folder;
  fs::permissions(folder.path(), fs::perms::all | fs::perms::sticky_bit);
  GetParam().make();
  const auto save_while_the_folder_is_held = [] {
    GameFixture f;
    f.game.load_table();
    finish_with(f, 700, "Ann");
    const int held = ::open(".", O_RDONLY | O_DIRECTORY);
    if (::flock(held, LOCK_EX) != 0) return false;
    f.ok();  // a game of this version holds the folder's lock
    const bool waited = f.game.save_state().lock_held && !fs::exists(kScoreFileName);
    ::close(held);
    f.game.retry_save();
    return waited && f.game.save_state().saved() && read_score_file().pairs == std::vector<ScoreEntry>{{700, "Ann"}};
  };
  if (GetParam().as_nobody) {
    EXPECT_EXIT(
        {
          if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
          std::_Exit(save_while_the_folder_is_held() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  } else {
    EXPECT_TRUE(save_while_the_folder_is_held());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LockFileThatCannotBeTaken,
    ::testing::Values(LockFileCase{"ALink", [] { fs::create_symlink("elsewhere.lock", kLockFileName); }, false},
                      LockFileCase{"APipe", [] { ::mkfifo(kLockFileName.c_str(), 0666); }, false},
                      LockFileCase{"AFolder", [] { fs::create_directory(kLockFileName); }, false},
                      LockFileCase{"RootsWithModeNone",
                                   [] {
                                     write_bytes(kLockFileName, "");
                                     fs::permissions(kLockFileName, fs::perms::none);
                                   },
                                   true}),
    [](const auto& tested) { return std::string(tested.param.name); });

// ---- A file that cannot be read ----

// Permission bits do not stop root, so the game runs in a child process
// that has given up root, in a folder it may write to.
TEST(UnreadableFile, IsNeverSavedOverAndThePlayerIsTold) {
  ScratchFolder folder;
  SharedRandom random;
  ASSERT_TRUE(store_table({{500, "Old"}}, random));
  const std::string earlier = read_bytes(kScoreFileName);
  fs::permissions(kScoreFileName, fs::perms::none);
  fs::permissions(folder.path(), fs::perms::all);
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
        GameFixture f;
        f.game.load_table();
        finish_with(f, 700, "New");
        f.ok();
        const bool told =
            failure_told(f.recorded) == std::string("HiScore.dat cannot be read: ") + std::strerror(EACCES);
        std::_Exit(f.game.table().count() == 1 && told ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(status_of(kScoreFileName).st_mode & 07777, 0u);
  // Readable again for the comparison: a player who runs the tests is no root.
  fs::permissions(kScoreFileName, fs::perms::owner_read);
  EXPECT_EQ(read_bytes(kScoreFileName), earlier);
}

// ---- A damaged file is kept ----

TEST(DamagedFile, IsKeptAsItselfByAHardLinkWithItsMode) {
  ScratchFolder folder;
  const std::string damaged = with_trailer_changed(stored(kHeader + "900\tAnn\t")) + "\r\n";
  write_bytes(kScoreFileName, damaged);
  fs::permissions(kScoreFileName, fs::perms::owner_read | fs::perms::owner_write);
  const ino_t inode = status_of(kScoreFileName).st_ino;
  GameFixture f;
  f.game.load_table();
  finish_with(f, 40, "New");
  f.ok();
  const struct stat kept = status_of(kDamagedFile);
  EXPECT_EQ(kept.st_ino, inode) << "the same file, not a copy";
  EXPECT_EQ(kept.st_mode & 07777, 0600u);
  EXPECT_EQ(status_of(kScoreFileName).st_mode & 07777, 0600u);
  EXPECT_EQ(read_score_file().pairs, (std::vector<ScoreEntry>{{40, "New"}}));
}

TEST(DamagedFile, ALaterDamagedFileIsKeptBesideTheEarlierOne) {
  ScratchFolder folder;
  const std::vector<std::string> damaged = {"first damaged\r\n", "second damaged\r\n", "third damaged\r\n"};
  for (const std::string& bytes : damaged) {
    write_bytes(kScoreFileName, bytes);
    GameFixture f;
    f.game.load_table();
    finish_with(f, 40, "New");
    f.ok();
    EXPECT_EQ(failure_told(f.recorded), "");
  }
  EXPECT_EQ(read_bytes(kDamagedFile), damaged[0]);
  EXPECT_EQ(read_bytes(std::string(kDamagedFile) + ".2"), damaged[1]);
  EXPECT_EQ(read_bytes(std::string(kDamagedFile) + ".3"), damaged[2]);
}

// A save that failed after keeping the damaged file leaves it in place; the
// next save finds it kept already and links it no second time.
TEST(DamagedFile, KeptAlreadyIsNotKeptAgain) {
  ScratchFolder folder;
  write_bytes(kScoreFileName, "damaged\r\n");
  GameFixture f;
  f.game.load_table();
  finish_with(f, 40, "First");
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = 4;  // the temporary file cannot be written
  auto* const old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  f.ok();
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, old_handler);
  ASSERT_FALSE(f.game.save_state().saved());
  f.game.retry_save();
  EXPECT_TRUE(f.game.save_state().saved());
  EXPECT_EQ(read_bytes(kDamagedFile), "damaged\r\n");
  EXPECT_EQ(folder_names(), (std::vector<std::string>{kScoreFileName, kDamagedFile, kLockFileName}));
}

// With every name for a copy taken, the oldest copy makes room for the
// newest, and the save goes through.
TEST(DamagedFile, AtTheLimitTheOldestCopyMakesRoom) {
  ScratchFolder folder;
  const auto copy_name = [](int n) { return std::string(kDamagedFile) + (n == 1 ? "" : "." + std::to_string(n)); };
  constexpr int kOldest = 42;
  for (int n = 1; n <= kKeptDamagedCopies; ++n) {
    write_bytes(copy_name(n), "copy " + std::to_string(n));
    age(copy_name(n), std::chrono::hours(n == kOldest ? 1000 : 1 + n));
  }
  write_bytes(kScoreFileName, "newest damaged\r\n");
  GameFixture f;
  f.game.load_table();
  finish_with(f, 40, "New");
  f.ok();
  EXPECT_EQ(failure_told(f.recorded), "");
  EXPECT_EQ(read_score_file().pairs, (std::vector<ScoreEntry>{{40, "New"}}));
  EXPECT_EQ(read_bytes(copy_name(kOldest)), "newest damaged\r\n");
  EXPECT_EQ(read_bytes(copy_name(kOldest + 1)), "copy " + std::to_string(kOldest + 1));
  EXPECT_EQ(folder_names().size(), 2u + kKeptDamagedCopies);
}

// The file a link names is kept beside itself, private as it was; nothing
// of it lands in the game's folder, and the link stays a link.
TEST(DamagedFile, ThroughALinkTheFileItNamesIsKeptBesideIt) {
  ScratchFolder folder;
  fs::create_directory("private");
  write_bytes("private/scores", "damaged\r\n");
  fs::permissions("private/scores", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("private/scores", kScoreFileName);
  GameFixture f;
  f.game.load_table();
  finish_with(f, 40, "New");
  f.ok();
  EXPECT_EQ(read_bytes("private/scores.bad"), "damaged\r\n");
  EXPECT_EQ(status_of("private/scores.bad").st_mode & 07777, 0600u);
  EXPECT_EQ(fs::read_symlink(kScoreFileName), "private/scores");
  EXPECT_EQ(read_score_file().pairs, (std::vector<ScoreEntry>{{40, "New"}}));
  EXPECT_EQ(folder_names(), (std::vector<std::string>{kScoreFileName, "private"}));
}

// ---- A file reached through a symbolic link ----

struct LinkCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> links;  // link, what it names
  bool target_there;
};

class LinkedFile : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkedFile, IsSavedThroughTheLinkWhichStays) {
  ScratchFolder folder;
  fs::create_directory("sync");
  SharedRandom random;
  const std::string target = (folder.path() / "sync/scores.dat").string();
  if (GetParam().target_there) {
    fs::current_path("sync");
    ASSERT_TRUE(store_table({{500, "Old"}}, random));
    fs::rename(kScoreFileName, "scores.dat");
    fs::current_path("..");
  }
  for (const auto& [link, names] : GetParam().links) fs::create_symlink(names == "ABSOLUTE" ? target : names, link);
  GameFixture f;
  f.game.load_table();
  finish_with(f, 700, "New");
  f.ok();
  EXPECT_EQ(failure_told(f.recorded), "");
  for (const auto& [link, names] : GetParam().links) {
    EXPECT_TRUE(fs::is_symlink(link)) << link;
    EXPECT_EQ(fs::read_symlink(link), names == "ABSOLUTE" ? target : names);
  }
  std::vector<ScoreEntry> expected = {{700, "New"}};
  if (GetParam().target_there) expected.push_back({500, "Old"});
  EXPECT_EQ(read_score_file().pairs, expected);
  fs::current_path("sync");
  EXPECT_EQ(read_score_file().pairs, std::vector<ScoreEntry>{}) << "nothing by that name in the target's folder";
  EXPECT_EQ(score_file_contents(read_bytes("scores.dat")).pairs, expected);
  fs::current_path("..");
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkedFile,
                         ::testing::Values(LinkCase{"Relative", {{kScoreFileName, "sync/scores.dat"}}, true},
                                           LinkCase{"Absolute", {{kScoreFileName, "ABSOLUTE"}}, true},
                                           LinkCase{"TargetNotYetThere", {{kScoreFileName, "sync/scores.dat"}}, false},
                                           LinkCase{"LinkToALink",
                                                    {{"sync/current", "scores.dat"}, {kScoreFileName, "sync/current"}},
                                                    true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// ---- Temporary files left by a save that was killed ----

TEST(LeftoverTemporaries, OldOnesOfTheGameGoAtTheNextSaveAndTheirEntriesStay) {
  ScratchFolder folder;
  const std::chrono::seconds old(kAbandonedTemporarySeconds + 60);
  const std::string ours = std::string(kScoreFileName) + kTemporaryMarker;
  write_bytes(ours + "a1B2c3", "");                                        // killed before it was written
  write_bytes(ours + "Zx9Qw0", stored(kHeader + "900\tLost\t") + "\r\n");  // killed before the rename
  write_bytes(ours + "k4J8m2", "");                                        // a save under way right now
  for (const std::string& name : {ours + "a1B2c3", ours + "Zx9Qw0"}) age(name, old);
  GameFixture f;
  f.game.load_table();
  finish_with(f, 40, "New");
  f.ok();
  EXPECT_EQ(read_score_file().pairs, (std::vector<ScoreEntry>{{900, "Lost"}, {40, "New"}}));
  EXPECT_EQ(folder_names(), (std::vector<std::string>{kScoreFileName, kLockFileName, ours + "k4J8m2"}));
}

// Names that earlier versions gave their temporary files are names a player
// may give a copy too: such files are never removed. One that reads as a
// whole score file may be a killed save's, so its entries are taken in.
TEST(LeftoverTemporaries, APlayersFilesUnderNamesEarlierVersionsUsedStay) {
  ScratchFolder folder;
  const std::vector<std::pair<std::string, std::string>> files = {
      {"HiScore.dat.Backup", stored(kHeader + "900\tMine\t") + "\r\n"},
      {"HiScore.dat.Notes1", "my notes\n"},
      {"HiScore.dat.a1B2c3", ""},
      {"HiScore.dat.backup", stored(kHeader + "5\tCopy\t") + "\r\n"},
  };
  for (const auto& [name, bytes] : files) {
    write_bytes(name, bytes);
    age(name, std::chrono::seconds(kAbandonedTemporarySeconds + 60));
  }
  GameFixture f;
  f.game.load_table();
  finish_with(f, 40, "New");
  f.ok();
  for (const auto& [name, bytes] : files) EXPECT_EQ(read_bytes(name), bytes) << name;
  EXPECT_EQ(read_score_file().pairs, (std::vector<ScoreEntry>{{900, "Mine"}, {40, "New"}}));
}

// ---- The machine's locale ----

// A decimal point is the game's own in every locale ("190.6" is 191 under
// tr_TR.UTF-8 too, where the machine's decimal sign is a comma).
TEST(Locale, AFractionInTheFileReadsTheSameEverywhere) {
  ScratchFolder folder;
  write_bytes(kScoreFileName, stored(kHeader + "190.6\tAnn\t2.5\tBo\t") + "\r\n");
  GameFixture f;
  f.game.load_table();
  ASSERT_EQ(f.game.table().count(), 2);
  EXPECT_EQ(f.game.table().line(1), "00000191\tAnn");
  EXPECT_EQ(f.game.table().line(0), "00000002\tBo");
}

// ---- An entry that cannot be saved at once is kept beside the file ----

// The names of the kept files in the scratch folder.
std::vector<std::string> kept_names() {
  std::vector<std::string> names;
  for (const std::string& name : folder_names())
    if (name.starts_with(std::string(kScoreFileName) + kKeptMarker)) names.push_back(name);
  return names;
}

// Holds the locks a save takes, as another game of this version would.
struct HeldLocks {
  int folder = ::open(".", O_RDONLY | O_DIRECTORY);
  int file = ::open(kLockFileName.c_str(), O_RDWR | O_CREAT, 0600);
  HeldLocks() {
    EXPECT_EQ(::flock(folder, LOCK_EX), 0);
    EXPECT_EQ(::flock(file, LOCK_EX), 0);
  }
  ~HeldLocks() { let_go(); }
  void let_go() {
    for (int* fd : {&folder, &file})
      if (*fd >= 0) ::close(std::exchange(*fd, -1));
  }
};

// A game's entry waits for another game's lock, kept beside the file.
void kept_while_held(GameFixture& f, long long score, const std::string& name) {
  finish_with(f, score, name);
  const HeldLocks held;
  f.ok();
  EXPECT_TRUE(f.game.save_state().lock_held);
  EXPECT_NE(f.game.save_state().stand, SaveState::Stand::Failed);
}

TEST(KeptEntry, TheFileHoldsAnyNameAndReadsBackWhileAnythingElseReadsAsNoEntry) {
  const std::string every_byte = [] {
    std::string name;
    for (int c = 1; c < 256; ++c) name += static_cast<char>(c);
    return name;
  }();
  for (const ScoreEntry& entry : {ScoreEntry{700, "Ann"}, ScoreEntry{0, ""}, ScoreEntry{kHighestScore, every_byte}}) {
    ScoreEntry read;
    EXPECT_TRUE(read_kept_text(kept_file_text(entry), read));
    EXPECT_EQ(read, entry);
  }
  const std::string whole = kept_file_text({700, "Ann"});
  for (const std::string& other :
       {std::string(), whole.substr(0, whole.size() - 1), whole.substr(0, whole.size() - 5), whole + "more\n",
        std::string("Zorbatrix kept entry 2\n700\n416e6e\nend\n"),
        std::string("Zorbatrix kept entry 1\n-5\n416e6e\nend\n"),
        std::string("Zorbatrix kept entry 1\n700\n416e6\nend\n"), stored(kHeader + "700\tAnn\t")}) {
    ScoreEntry read;
    EXPECT_FALSE(read_kept_text(other, read)) << other;
  }
  // No game takes it for a score file, under any name it may have.
  EXPECT_TRUE(score_file_contents(whole).damaged);
}

// Kept at once, under a name earlier versions pass over; the first save
// of any game after the lock is let go takes it in, once.
TEST(KeptEntry, WaitsBesideTheFileUntilAnotherGameTakesItInOnce) {
  ScratchFolder folder;
  {
    GameFixture ann;
    ann.game.load_table();
    kept_while_held(ann, 700, "Ann");
  }  // Ann's game ends with the lock still held
  ASSERT_EQ(kept_names().size(), 1u);
  EXPECT_FALSE(fs::exists(kScoreFileName));
  EXPECT_EQ(read_bytes(kept_names()[0]), kept_file_text({700, "Ann"}));

  GameFixture bob;
  bob.game.load_table();
  finish_with(bob, 600, "Bob");
  bob.ok();
  EXPECT_EQ(failure_told(bob.recorded), "");
  EXPECT_EQ(read_score_file().pairs, (std::vector<ScoreEntry>{{700, "Ann"}, {600, "Bob"}}));
  EXPECT_EQ(shown_names(bob.game), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(kept_names(), std::vector<std::string>{});
  finish_with(bob, 500, "Bob");
  bob.ok();
  EXPECT_EQ(read_score_file().pairs, (std::vector<ScoreEntry>{{700, "Ann"}, {600, "Bob"}, {500, "Bob"}}));
}

// The game's own retry stores its entry once and removes its kept file; a
// game started later takes kept entries in at once.
TEST(KeptEntry, TheGamesOwnRetryOrTheNextStartTakesItIn) {
  for (const bool by_retry : {true, false}) {
    ScratchFolder folder;
    GameFixture ann;
    ann.game.load_table();
    kept_while_held(ann, 700, "Ann");
    kept_while_held(ann, 700, "Ann");  // the same entry twice is two entries
    ASSERT_EQ(kept_names().size(), 2u);
    if (by_retry) {
      ann.game.retry_save();
      EXPECT_TRUE(ann.game.save_state().saved());
    } else {
      GameFixture next;
      next.game.load_table();
      EXPECT_EQ(shown_names(next.game), std::vector<std::string>{});
      EXPECT_TRUE(next.game.take_in_kept().saved());
      EXPECT_TRUE(next.game.save_state().saved());
      EXPECT_EQ(shown_names(next.game), (std::vector<std::string>{"Ann", "Ann"}));
      ann.game.retry_save();  // Ann's own game comes later: nothing twice
    }
    EXPECT_EQ(read_score_file().pairs, (std::vector<ScoreEntry>{{700, "Ann"}, {700, "Ann"}})) << by_retry;
    EXPECT_EQ(kept_names(), std::vector<std::string>{});
    EXPECT_TRUE(ann.game.save_state().saved());
  }
}

// Which line a taken kept file names: the one the file holds, another, or
// none yet.
enum class Line { Held, Other, NotYet };

struct TakenCase {
  const char* name;
  std::vector<ScoreEntry> file;  // what the file holds when the next save comes
  // Each a kept file of Ann's 700 taken by a save: the line it was to store,
  // and the line it was to replace (none: a name that does not say).
  std::vector<std::pair<Line, std::optional<Line>>> taken;
  int anns_stored;  // how often the next save stores Ann's 700
};

class TakenKeptFiles : public ::testing::TestWithParam<TakenCase> {
 protected:
  ScratchFolder folder;
};

// A save stopped between storing the line and removing the kept files it
// took in leaves them marked: the next save stores each entry once, also
// when a game that knows no kept files rewrote the file in between.
TEST_P(TakenKeptFiles, TheNextSaveStoresEachEntryOnce) {
  SharedRandom random;
  ASSERT_TRUE(store_table(GetParam().file, random));
  const std::uint64_t held = read_score_file().mark;
  const auto mark = [held](Line line) { return line == Line::Held ? held : line == Line::Other ? held + 1 : 0; };
  for (std::size_t k = 0; k < GetParam().taken.size(); ++k) {
    std::string why;
    ASSERT_NE(keep_entry(kScoreFileName, {700, "Ann"}, why), "") << why;
  }
  std::vector<KeptFile> kept = kept_files(kScoreFileName, kAbandonedTemporarySeconds);
  ASSERT_EQ(kept.size(), GetParam().taken.size());
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const auto& [into, from] = GetParam().taken[k];
    ASSERT_TRUE(mark_taken(kept[k], mark(into), from ? std::optional(mark(*from)) : std::nullopt));
  }
  GameFixture f;
  f.game.load_table();
  finish_with(f, 40, "New");
  f.ok();
  const auto pairs = read_score_file().pairs;
  EXPECT_EQ(std::count(pairs.begin(), pairs.end(), ScoreEntry{700, "Ann"}), GetParam().anns_stored);
  EXPECT_EQ(std::count(pairs.begin(), pairs.end(), ScoreEntry{40, "New"}), 1);
  EXPECT_EQ(kept_names(), std::vector<std::string>{});
}

const std::vector<ScoreEntry> kAnnAndOld = {{700, "Ann"}, {500, "Old"}};
INSTANTIATE_TEST_SUITE_P(
    Cases, TakenKeptFiles,
    ::testing::Values(
        TakenCase{"StoredInTheLineHeld", kAnnAndOld, {{Line::Held, std::nullopt}}, 1},
        TakenCase{"LineNotYetMade", kAnnAndOld, {{Line::NotYet, std::nullopt}}, 2},
        TakenCase{"NeverStoredOverTheLineHeld", kAnnAndOld, {{Line::Other, Line::Held}}, 2},
        TakenCase{"StoredThenRewritten", kAnnAndOld, {{Line::Other, Line::Other}}, 1},
        TakenCase{"StoredThenRewrittenByANameThatDoesNotSay", kAnnAndOld, {{Line::Other, std::nullopt}}, 1},
        TakenCase{"TwoTakenOneHeld", kAnnAndOld, {{Line::Other, Line::Other}, {Line::Other, Line::Other}}, 2},
        TakenCase{"RewrittenWithoutIt", {{500, "Old"}}, {{Line::Other, Line::Other}}, 1}),
    [](const ::testing::TestParamInfo<TakenCase>& tested) { return std::string(tested.param.name); });

// A save stopped after storing its line and before removing the kept file
// it took in; then a game of an earlier release, which knows no kept files,
// stores its own entry over that line. The next start keeps every entry once.
TEST(KeptEntry, AnInterruptedSaveThenARewriteByAnEarlierReleaseStoresItOnce) {
  ScratchFolder folder;
  SharedRandom random;
  ASSERT_TRUE(store_table({{500, "Old"}}, random));
  std::string why;
  ASSERT_NE(keep_entry(kScoreFileName, {700, "Ann"}, why), "") << why;
  KeptFile taken = kept_files(kScoreFileName, kAbandonedTemporarySeconds).at(0);
  ASSERT_TRUE(mark_taken(taken, 0));
  const std::string line = stored(kHeader + "700\tAnn\t500\tOld\t");
  ASSERT_TRUE(mark_taken(taken, line_mark(line), read_score_file().mark));
  write_bytes(kScoreFileName, line + "\r\n");
  write_bytes(kScoreFileName, stored(kHeader + "700\tAnn\t500\tOld\t300\tEarly\t") + "\r\n");

  GameFixture next;
  next.game.load_table();
  EXPECT_TRUE(next.game.take_in_kept().saved());
  EXPECT_EQ(read_score_file().pairs, (std::vector<ScoreEntry>{{700, "Ann"}, {500, "Old"}, {300, "Early"}}));
  EXPECT_EQ(shown_names(next.game), (std::vector<std::string>{"Ann", "Old", "Early"}));
  EXPECT_EQ(kept_names(), std::vector<std::string>{});
}

// A save that took another game's kept entry into the table and then could
// not store it keeps that entry as its own: no later save adds it twice.
TEST(KeptEntry, TakenInByASaveThatFailsItIsStillStoredOnce) {
  ScratchFolder folder;
  {
    GameFixture bob;
    bob.game.load_table();
    kept_while_held(bob, 600, "Bob");
  }
  GameFixture ann;
  ann.game.load_table();
  finish_with(ann, 700, "Ann");
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = 64;  // a kept file fits, a line does not
  auto* const old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  ann.ok();
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(failure_told(ann.recorded), std::string("cannot write HiScore.dat: ") + std::strerror(EFBIG));
  EXPECT_EQ(shown_names(ann.game), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(kept_names().size(), 2u) << "Bob's still waits, and Ann's is kept too";
  ann.game.retry_save();
  EXPECT_TRUE(ann.game.save_state().saved());
  EXPECT_EQ(read_score_file().pairs, (std::vector<ScoreEntry>{{700, "Ann"}, {600, "Bob"}}));
  EXPECT_EQ(shown_names(ann.game), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(kept_names(), std::vector<std::string>{});
}

// A kept file a save cannot rename (another player's, in a folder with the
// sticky bit) is left alone and never taken in, so it cannot come in twice.
TEST(KeptEntry, OneTheSaveCannotRemoveIsLeftAlone) {
  if (geteuid() != 0) GTEST_SKIP() << "needs a second user";
  ScratchFolder folder;
  fs::permissions(folder.path(), fs::perms::all | fs::perms::sticky_bit);
  const std::string theirs = std::string(kScoreFileName) + kKeptMarker + "Xy12Z9";
  write_bytes(theirs, kept_file_text({600, "Bob"}));
  fs::permissions(theirs,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  const auto stored_once_as_nobody = [] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return false;
    GameFixture f;
    f.game.load_table();
    finish_with(f, 40, "New");
    f.ok();
    f.game.retry_save();
    return failure_told(f.recorded).empty() && read_score_file().pairs == std::vector<ScoreEntry>{{40, "New"}};
  };
  EXPECT_EXIT(std::_Exit(stored_once_as_nobody() ? 0 : 1), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(kept_names(), std::vector<std::string>{theirs});
}

// ---- Damaged copies never block a save ----

std::string damaged_copy(int n) { return std::string(kDamagedFile) + (n == 1 ? "" : "." + std::to_string(n)); }

// A fresh game records 40 points for "New": why its save failed, if it did.
std::string record_new() {
  GameFixture f;
  f.game.load_table();
  finish_with(f, 40, "New");
  f.ok();
  return failure_told(f.recorded);
}

struct TakenCopyNames {
  const char* name;
  std::function<void(const std::string&)> make;
};

class EveryDamagedCopyNameTaken : public ::testing::TestWithParam<TakenCopyNames> {};

// With every ".bad" name a folder or a link, the damaged file goes aside
// under a name of the game's own, once, and the save goes through.
TEST_P(EveryDamagedCopyNameTaken, TheDamagedFileGoesAsideAndTheSaveGoesThrough) {
  ScratchFolder folder;
  for (int n = 1; n <= kKeptDamagedCopies; ++n) GetParam().make(damaged_copy(n));
  write_bytes(kScoreFileName, "damaged\r\n");
  EXPECT_EQ(record_new(), "");
  EXPECT_EQ(read_score_file().pairs, (std::vector<ScoreEntry>{{40, "New"}}));
  std::vector<std::string> aside;
  for (const std::string& name : folder_names())
    if (name.starts_with(std::string(kScoreFileName) + kDamagedAsideMarker)) aside.push_back(name);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(read_bytes(aside[0]), "damaged\r\n");
  EXPECT_EQ(folder_names().size(), 3u + kKeptDamagedCopies);  // the file, its lock, the copy aside
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EveryDamagedCopyNameTaken,
    ::testing::Values(TakenCopyNames{"Folders", [](const std::string& name) { fs::create_directory(name); }},
                      TakenCopyNames{"Links", [](const std::string& name) { fs::create_symlink("nowhere", name); }}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Where even that fails, the message gives the reason of the call that did.
TEST(DamagedFile, WhenNoNameCanTakeItTheMessageSaysWhy) {
  ScratchFolder folder;
  for (int n = 1; n <= kKeptDamagedCopies; ++n) fs::create_directory(damaged_copy(n));
  write_bytes(kScoreFileName, "damaged\r\n");
  write_bytes(kLockFileName, "");
  fs::permissions(kScoreFileName, fs::perms::all);
  fs::permissions(kLockFileName, fs::perms::all);
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
        const std::string why = record_new();
        const std::string reason = std::string(": ") + std::strerror(EACCES);
        std::_Exit(why.starts_with("cannot keep the damaged HiScore.dat beside it") && why.ends_with(reason) ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(read_bytes(kScoreFileName), "damaged\r\n");
}

}  // namespace
}  // namespace zorbatrix
