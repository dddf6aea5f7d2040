/*
 * Tests of the file helpers: splitting paths, naming temporary files, reading from descriptors,
 * and reading small regular files under a size limit and a link policy. Further tests cover
 * writing through short writes and signals, replacing a file by way of a temporary one, and
 * renaming without replacing. Most tests use relative names inside a ScratchFolder and finish by
 * checking that no stray temporary file is left behind. The signal and resource-limit tests
 * restore the handlers and limits they change before asserting.
 */
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/files.hpp"
#include "support/scratch_folder.hpp"

namespace zorbatrix {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

using testing::folder_names;
using testing::read_bytes;
using testing::write_bytes;

// ---- Names ----

TEST(FileNames, SplitAPathIntoItsFolderAndItsName) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  };
  // A bare name's folder is "."; a name directly under the root keeps "/" as its folder.
  const Case cases[] = {
      {"HiScore.dat", ".", "HiScore.dat"},
      {"/HiScore.dat", "/", "HiScore.dat"},
      {"games/HiScore.dat", "games", "HiScore.dat"},
      {"/home/ann/.config/zorbatrix/settings", "/home/ann/.config/zorbatrix", "settings"},
      {"../HiScore.dat", "..", "HiScore.dat"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(folder_of(c.path), c.folder) << c.path;
    EXPECT_EQ(name_in_folder(c.path), c.name) << c.path;
  }
}

TEST(TemporaryNames, TheTailIsSixLettersOrDigits) {
  struct Case {
    const char* tail;
    bool temporary;
  };
  // A tail counts only if it has exactly six ASCII letters or digits. Five or seven characters
  // fail, as do '-', '.' and an empty tail.
  const Case cases[] = {
      {"a1B2c3", true},   {"zzzzzz", true},  {"XXXXXX", true},  {"a1B2c", false},
      {"a1B2c3d", false}, {"a1-2c3", false}, {"a1.2c3", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_temporary_tail(c.tail), c.temporary) << c.tail;
}

TEST(TemporaryNames, ANewFileIsNamedByItsPrefixAndATailThatIsRecognised) {
  ScratchFolder folder;
  // Both files get the same prefix, so only their tails can tell them apart.
  const NewFile first = write_new_file("HiScore.dat.keeping-", "one", 0644);
  const NewFile second = write_new_file("HiScore.dat.keeping-", "two", 0644);
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_NE(first.path, second.path);
  for (const NewFile& made : {first, second}) {
    EXPECT_TRUE(made.path.starts_with("HiScore.dat.keeping-")) << made.path;
    // The path is exactly the prefix plus kTemporaryTailLength characters, with nothing added
    // between them.
    EXPECT_EQ(made.path.size(), std::string("HiScore.dat.keeping-").size() + kTemporaryTailLength);
    EXPECT_TRUE(is_temporary_tail(temporary_tail(made.path))) << made.path;
  }
  EXPECT_EQ(read_bytes(first.path), "one");
}

// ---- Reading ----

TEST(Reading, ReadsUntilFullOrTheEnd) {
  std::array<int, 2> pipe_ends{};
  ASSERT_EQ(pipe(pipe_ends.data()), 0);
  // Seven bytes: the first call stops with its buffer full, the second at the end.
  ASSERT_EQ(write(pipe_ends[1], "abc", 3), 3);
  ASSERT_EQ(write(pipe_ends[1], "defg", 4), 4);
  close(pipe_ends[1]);
  std::array<std::byte, 5> first{};
  EXPECT_EQ(read_all(pipe_ends[0], first), 5U);
  EXPECT_EQ(std::memcmp(first.data(), "abcde", 5), 0);
  std::array<std::byte, 5> rest{};
  EXPECT_EQ(read_all(pipe_ends[0], rest), 2U);
  EXPECT_EQ(std::memcmp(rest.data(), "fg", 2), 0);
  // At end of file read_some reports zero bytes rather than failing.
  EXPECT_EQ(read_some(pipe_ends[0], rest), 0U);
  close(pipe_ends[0]);
  // The descriptor is now closed, so the read fails and returns no count.
  EXPECT_FALSE(read_all(pipe_ends[0], rest));
}

// What stands under the name, made in the scratch folder as "it".
struct SmallFileCase {
  const char* what;
  void (*make)();
  Links links;
  int error;  // 0: read
  const char* bytes;
};

class ReadingASmallFile : public ::testing::TestWithParam<SmallFileCase> {};

// With this limit "12345678" is accepted at exactly 8 bytes, and one byte more gives EFBIG.
constexpr std::size_t kMost = 8;

TEST_P(ReadingASmallFile, TakesOnlyARegularFileNoLongerThanAsked) {
  ScratchFolder folder;
  GetParam().make();
  // A pipe that blocked the reader would end the test here, not hang it.
  alarm(10);
  RegularFile file("it", GetParam().links);
  const auto bytes = file.whole(kMost);
  // Cancelling the alarm here keeps it from firing in a later test.
  alarm(0);
  EXPECT_EQ(file.error(), GetParam().error);
  if (GetParam().error == 0) {
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, GetParam().bytes);
  } else {
    EXPECT_FALSE(bytes);
    // read_small_file must refuse the same cases as RegularFile::whole.
    EXPECT_FALSE(read_small_file("it", kMost, GetParam().links));
  }
}

// A folder, a FIFO and a device reached through a link are not regular files, so each gives
// EINVAL. Refusing links gives ELOOP even for a link to a good file. The last lambda names each
// instance after its what field.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadingASmallFile,
    ::testing::Values(
        SmallFileCase{"Empty", [] { write_bytes("it", ""); }, Links::Follow, 0, ""},
        SmallFileCase{"Short", [] { write_bytes("it", "abc"); }, Links::Follow, 0, "abc"},
        SmallFileCase{"AtTheLimit", [] { write_bytes("it", "12345678"); }, Links::Follow, 0, "12345678"},
        SmallFileCase{"OneByteOver", [] { write_bytes("it", "123456789"); }, Links::Follow, EFBIG, nullptr},
        SmallFileCase{"FarOver", [] { write_bytes("it", std::string(1 << 20, 'x')); }, Links::Follow, EFBIG, nullptr},
        SmallFileCase{"Missing", [] {}, Links::Follow, ENOENT, nullptr},
        SmallFileCase{"AFolder", [] { fs::create_directory("it"); }, Links::Follow, EINVAL, nullptr},
        SmallFileCase{"APipeWithNoWriter", [] { ASSERT_EQ(::mkfifo("it", 0600), 0); }, Links::Follow, EINVAL, nullptr},
        SmallFileCase{"ADevice", [] { fs::create_symlink("/dev/zero", "it"); }, Links::Follow, EINVAL, nullptr},
        SmallFileCase{"ALinkFollowed",
                      [] {
                        write_bytes("target", "abc");
                        fs::create_symlink("target", "it");
                      },
                      Links::Follow, 0, "abc"},
        SmallFileCase{"ALinkRefused",
                      [] {
                        write_bytes("target", "abc");
                        fs::create_symlink("target", "it");
                      },
                      Links::Refuse, ELOOP, nullptr}),
    [](const ::testing::TestParamInfo<SmallFileCase>& tested) { return std::string(tested.param.what); });

TEST(Reading, AFileThatGrewAfterItWasOpenedIsReadToItsNewEnd) {
  ScratchFolder folder;
  write_bytes("it", "abc");
  RegularFile file("it");
  ASSERT_TRUE(file);
  const std::string more(10000, 'x');
  std::ofstream("it", std::ios::binary | std::ios::app) << more;
  // The read goes past the size seen at opening and reaches the new end, 10003 bytes in all.
  EXPECT_EQ(file.whole(1 << 20), "abc" + more);

  RegularFile again("it");
  ASSERT_TRUE(again);
  std::ofstream("it", std::ios::binary | std::ios::app) << "y";
  // The limit is exactly 10003. After one more byte the file holds 10004, so the read fails with
  // EFBIG instead of being cut off.
  EXPECT_FALSE(again.whole(more.size() + 3));
  EXPECT_EQ(again.error(), EFBIG);
}

// Files of the kernel's say a size of 0 and hold more.
TEST(Reading, AFileWhoseSizeSaysNothingIsReadWhole) {
  const auto status = read_small_file("/proc/self/status", 1 << 16);
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->starts_with("Name:")) << *status;
  EXPECT_NE(status->find("\nPid:"), std::string::npos);
}

TEST(Reading, TheHeadOfALongFileIsItsFirstBytes) {
  ScratchFolder folder;
  write_bytes("it", "first line\r\n" + std::string(100000, 'x'));
  RegularFile file("it");
  // head takes exactly the bytes asked for, "\r\n" included. A limit above the size returns all
  // 100012 bytes.
  EXPECT_EQ(file.head(12), "first line\r\n");
  RegularFile shorter("it");
  EXPECT_EQ(shorter.head(1 << 20)->size(), 100012u);
}

// ---- Writing ----

std::atomic<int> alarms_caught{0};
void count_alarm(int) { ++alarms_caught; }

// A pipe takes a write only as fast as its reader drains it, and a signal
// that comes meanwhile ends the write(2) early with a part written, or with
// EINTR: every byte still arrives, once and in order.
TEST(Writing, EveryByteGoesThroughShortWritesAndSignals) {
  std::array<int, 2> pipe_ends{};
  ASSERT_EQ(pipe(pipe_ends.data()), 0);
  std::string sent(1 << 20, '\0');
  // Each byte depends on its position, so a lost, repeated or reordered chunk changes the string.
  for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<char>(i * 7 + i / 251);

  std::string received;
  std::thread reader([&] {
    sigset_t alarm_only;
    sigemptyset(&alarm_only);
    sigaddset(&alarm_only, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &alarm_only, nullptr);  // the signals go to the writer
    std::array<std::byte, 1024> chunk{};
    while (const auto n = read_some(pipe_ends[0], chunk)) {
      if (*n == 0) break;
      received.append(reinterpret_cast<const char*>(chunk.data()), *n);
      // Slowing the reader keeps the pipe full, so the writes come back short.
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  });

  struct sigaction counting = {};
  counting.sa_handler = count_alarm;  // no SA_RESTART: the write returns early
  struct sigaction before = {};
  sigaction(SIGALRM, &counting, &before);
  // The first alarm and every one after it are 1000 µs apart.
  const itimerval every_millisecond{{0, 1000}, {0, 1000}};
  setitimer(ITIMER_REAL, &every_millisecond, nullptr);
  const bool written = write_all(pipe_ends[1], sent);
  const itimerval stop{};
  // The timer stops and the old handler returns before the pipe closes, so no alarm reaches later
  // code.
  setitimer(ITIMER_REAL, &stop, nullptr);
  sigaction(SIGALRM, &before, nullptr);
  // Closing the write end gives the reader end of file, which ends its loop before the join.
  close(pipe_ends[1]);
  reader.join();
  close(pipe_ends[0]);

  EXPECT_TRUE(written);
  // At least one alarm must have landed, or the signal path went untested.
  EXPECT_GT(alarms_caught.load(), 0);
  EXPECT_EQ(received.size(), sent.size());
  EXPECT_TRUE(received == sent);
}

TEST(Writing, AFileReplacedHoldsTheNewBytesWithTheModeAskedAndNothingBesideIt) {
  ScratchFolder folder;
  write_bytes("settings", "symbols=on\n");
  // The old file is 0600, so the 0640 checked below must come from the mode passed to
  // replace_file.
  fs::permissions("settings", fs::perms::owner_read | fs::perms::owner_write);
  const NewFile replaced = replace_file("settings", "symbols=off\n", ".", 0640);
  EXPECT_TRUE(replaced);
  EXPECT_TRUE(replaced.path.starts_with("settings.")) << replaced.path;
  EXPECT_EQ(read_bytes("settings"), "symbols=off\n");
  struct stat st = {};
  ASSERT_EQ(::stat("settings", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // Only "settings" remains; the "settings." temporary is gone.
  EXPECT_EQ(folder_names(), std::vector<std::string>{"settings"});
}

TEST(Writing, ALinkIsReplacedItselfAndWhatItNamesStays) {
  ScratchFolder folder;
  write_bytes("elsewhere", "theirs");
  fs::create_symlink("elsewhere", "settings");
  // The link itself is replaced by a regular file, and its target is left as it was.
  ASSERT_TRUE(replace_file("settings", "ours", ".", 0644));
  EXPECT_FALSE(fs::is_symlink("settings"));
  EXPECT_EQ(read_bytes("settings"), "ours");
  EXPECT_EQ(read_bytes("elsewhere"), "theirs");
}

// A file size limit cuts the write short, then refuses the rest.
TEST(Writing, AWriteCutShortLeavesTheOldFileAndSaysWhy) {
  ScratchFolder folder;
  write_bytes("HiScore.dat", "old");
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = 64;
  // By default SIGXFSZ ends the process. Ignoring it makes the write past 64 bytes fail with EFBIG
  // instead.
  auto* const old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const NewFile replaced = replace_file("HiScore.dat", std::string(1000, 'x'), ".zorbatrix-save-", 0644);
  // The limit and handler are put back before any expectation, so a failure here does not leave
  // them set.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, old_handler);

  // made() means the temporary was created. The write then failed, the old file kept "old", and
  // the temporary was removed.
  EXPECT_TRUE(replaced.made());
  EXPECT_EQ(replaced.error, EFBIG);
  EXPECT_EQ(read_bytes("HiScore.dat"), "old");
  EXPECT_EQ(folder_names(), std::vector<std::string>{"HiScore.dat"});
}

TEST(Writing, AFileThatCannotBeMadeSaysWhy) {
  ScratchFolder folder;
  // The folder does not exist, so no temporary can be created: made() is false and errno is
  // ENOENT.
  const NewFile replaced = replace_file("missing/HiScore.dat", "new", ".zorbatrix-save-", 0644);
  EXPECT_FALSE(replaced.made());
  EXPECT_EQ(replaced.error, ENOENT);
  EXPECT_EQ(folder_names(), std::vector<std::string>{});
}

TEST(Writing, RenamingNeverReplacesAFileThere) {
  ScratchFolder folder;
  write_bytes("new", "new");
  write_bytes("taken", "theirs");
  // The refusal sets errno to EEXIST and leaves both files untouched.
  EXPECT_FALSE(rename_no_replace("new", "taken"));
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(read_bytes("taken"), "theirs");
  EXPECT_EQ(read_bytes("new"), "new");
  EXPECT_TRUE(rename_no_replace("new", "free"));
  EXPECT_EQ(folder_names(), (std::vector<std::string>{"free", "taken"}));
}

}  // namespace
}  // namespace zorbatrix
