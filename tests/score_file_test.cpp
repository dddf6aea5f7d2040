#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/random.hpp"
#include "scores/score_file.hpp"
#include "scores/score_line.hpp"
#include "support/fakes.hpp"
#include "support/scratch_folder.hpp"

namespace zorbatrix {
namespace {

namespace fs = std::filesystem;
using testing::GameFixture;
using testing::ScratchFolder;

void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The names in the scratch folder, "HiScore.dat" and anything left beside it.
std::vector<std::string> folder_names() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string stored(const std::string& record) {
  SharedRandom random;
  return scrambleline(record, random);
}

// The line with its last trailer character standing for another digit.
std::string with_trailer_changed(std::string line) {
  char& last = line.back();
  last = static_cast<char>(last == score_line::kTrailerOffset + score_line::kCharacterShift ? last + 1 : last - 1);
  return line;
}

const std::string kHeader = std::to_string(score_line::kHeaderNumber) + "\t";

struct ReadCase {
  const char* name;
  std::optional<std::string> content;  // none: no file at all
  std::vector<ScorePair> pairs;
  bool damaged;
};

class ReadingTheFile : public ::testing::TestWithParam<ReadCase> {
 protected:
  ScratchFolder folder;
};

TEST_P(ReadingTheFile, GivesTheEntriesOrNone) {
  const ReadCase& c = GetParam();
  if (c.content) write_bytes(kScoreFileName, *c.content);
  const ScoreFileContents contents = readscorefile();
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
        ReadCase{"NoFile", std::nullopt, {}, false},
        ReadCase{"EmptyFile", "", {}, false},
        ReadCase{"EmptyFirstLine", "\r\n" + stored(kHeader + "5\tx\t") + "\r\n", {}, false},
        ReadCase{"ShorterThanEight", "abc\r\n", {}, true},
        ReadCase{"RecordWithoutEntries", stored(kHeader) + "\r\n", {}, false},
        ReadCase{"ThreeEntries", stored(kHeader + "900\tAnn\t50\tBob\t7\tCy\t") + "\r\n",
                 {{"900", "Ann"}, {"50", "Bob"}, {"7", "Cy"}}, false},
        ReadCase{"NoLineEnd", stored(kHeader + "900\tAnn\t"), {{"900", "Ann"}}, false},
        ReadCase{"SecondLineIgnored", stored(kHeader + "900\tAnn\t") + "\r\n" + "garbage\r\n", {{"900", "Ann"}}, false},
        ReadCase{"ScoreOfZeroLeftOut", stored(kHeader + "900\tAnn\t0\tZed\t12\tBo\t") + "\r\n",
                 {{"900", "Ann"}, {"12", "Bo"}}, false},
        ReadCase{"LastNameWithoutItsTab", stored(kHeader + "900\tAnn\t12\tBo") + "\r\n", {{"900", "Ann"}}, false},
        ReadCase{"Latin1Name", stored(kHeader + "900\t" + kAccented + "\t") + "\r\n", {{"900", kAccented}}, false},
        ReadCase{"WrongHeader", stored("1234\t900\tAnn\t") + "\r\n", {}, true},
        ReadCase{"ScoreNotANumber", stored(kHeader + "900\tAnn\tlots\tBob\t") + "\r\n", {}, true},
        ReadCase{"ChangedTrailer", with_trailer_changed(stored(kHeader + "900\tAnn\t")) + "\r\n", {}, true},
        ReadCase{"LineLongerThanRead", std::string(kLongestLineRead + 10, '\x90') + "\r\n", {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreFile, WritesOneLineWithALineEndThatReadsBack) {
  ScratchFolder folder;
  SharedRandom random;
  const std::vector<ScorePair> pairs = {{"00001200", "Ann"}, {"00000300", kAccented}};
  ASSERT_TRUE(writescorefile(pairs, random));
  const std::string bytes = read_bytes(kScoreFileName);
  EXPECT_EQ(bytes.find("\r\n"), bytes.size() - 2);
  EXPECT_EQ(readscorefile().pairs, (std::vector<ScorePair>{{"1200", "Ann"}, {"300", kAccented}}));
  EXPECT_EQ(folder_names(), std::vector<std::string>{kScoreFileName});
}

// The writer reads its own line back before it stores it: a record far
// beyond the longest one the table hands over cannot be carried, and the
// earlier file stays.
TEST(ScoreFile, ALineThatWouldNotReadBackIsNeverWritten) {
  ScratchFolder folder;
  SharedRandom random;
  ASSERT_TRUE(writescorefile({{"5", "x"}}, random));
  const std::string earlier = read_bytes(kScoreFileName);
  const std::vector<ScorePair> too_many(40, ScorePair{"12345678", std::string(15, 'n')});
  EXPECT_FALSE(writescorefile(too_many, random));
  EXPECT_EQ(read_bytes(kScoreFileName), earlier);
  EXPECT_EQ(folder_names(), std::vector<std::string>{kScoreFileName});
}

TEST(ScoreFile, ADirectoryOfThatNameReadsAsNoEntriesAndStaysADirectory) {
  ScratchFolder folder;
  fs::create_directory(kScoreFileName);
  write_bytes(fs::path(kScoreFileName) / "inside", "kept");
  EXPECT_EQ(readscorefile().pairs.size(), 0u);
  EXPECT_FALSE(readscorefile().damaged);
  SharedRandom random;
  EXPECT_FALSE(writescorefile({{"5", "x"}}, random));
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
    writescorefile({{"500", "Old"}}, random);
    earlier = read_bytes(kScoreFileName);
    f.game.gethiscore();
    f.game.lblscore = 777;
    f.set_board({"RG"});  // no move: the game ends and the name entry opens
    f.game.Text1 = "New";
  }
  // OK was pressed: the entry is in the table, a new board is dealt.
  bool recorded_and_went_on() const {
    return f.game.List1.count() == 2 && f.game.List1.line(1) == "00000777\tNew" && !f.game.Picture3_Visible &&
           f.game.board.count() == 1 + 132;
  }
};

TEST(SavingFails, WhenTheFileNameIsTakenByADirectory) {
  ScratchFolder folder;
  SavingGame saving;
  fs::rename(kScoreFileName, "earlier");
  fs::create_directory(kScoreFileName);
  saving.f.game.Command2_Click();
  EXPECT_TRUE(saving.recorded_and_went_on());
  EXPECT_TRUE(fs::is_empty(kScoreFileName));
  EXPECT_EQ(folder_names(), (std::vector<std::string>{kScoreFileName, "earlier"}));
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
  saving.f.game.Command2_Click();
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_TRUE(saving.recorded_and_went_on());
  EXPECT_EQ(read_bytes(kScoreFileName), saving.earlier);
  EXPECT_EQ(folder_names(), std::vector<std::string>{kScoreFileName});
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
        saving.f.game.Command2_Click();
        std::_Exit(saving.recorded_and_went_on() ? 0 : 1);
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
  f.game.gethiscore();
  EXPECT_EQ(f.game.List1.count(), 0);
  EXPECT_EQ(read_bytes(kScoreFileName), damaged);

  for (const char* name : {"First", "Second"}) {
    f.game.lblscore = 40;
    f.set_board({"RG"});
    f.game.Text1 = name;
    f.game.Command2_Click();
  }
  EXPECT_EQ(read_bytes(kDamagedScoreFileName), damaged);
  EXPECT_EQ(readscorefile().pairs, (std::vector<ScorePair>{{"40", "Second"}, {"40", "First"}}));
  EXPECT_EQ(folder_names(), (std::vector<std::string>{kScoreFileName, kDamagedScoreFileName}));
}

}  // namespace
}  // namespace zorbatrix
