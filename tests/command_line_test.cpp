// The words the game reads off its command line, the ones it leaves to Qt
// and the ones it refuses; and the --help text built from the list of keys.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QString>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "commands/key_list.hpp"
#include "shell/desktop/command_line.hpp"
#include "shell/desktop/usage.hpp"
#include "support/scratch_folder.hpp"

namespace {

// Puts a program name in front as the first word, the way main receives its arguments, so each
// case lists only the words typed after it.
zorbatrix::CommandLine read(std::vector<const char*> words) {
  words.insert(words.begin(), "zorbatrix");
  return zorbatrix::read_command_line(static_cast<int>(words.size()), words.data());
}

// unknown holds the first refused word exactly as given, or nothing when every word is accepted;
// platform and display stay empty unless a Qt option sets them.
struct Case {
  const char* name;
  std::vector<const char*> words;
  std::optional<std::string> unknown;
  bool help = false;
  bool version = false;
  std::string platform = {};
  std::string display = {};
};

class CommandLineCase : public testing::TestWithParam<Case> {};

// Every field of the read result is compared, so a case that leaves help, version, platform or
// display at its default also requires them to stay unset; for example, "--frob" must set neither
// help nor version.
TEST_P(CommandLineCase, ReadsTheGamesOptionsLeavesQtsAndRefusesTheRest) {
  const Case& expected = GetParam();
  const zorbatrix::CommandLine asked = read(expected.words);
  EXPECT_EQ(asked.unknown, expected.unknown);
  EXPECT_EQ(asked.help, expected.help);
  EXPECT_EQ(asked.version, expected.version);
  EXPECT_EQ(asked.platform, expected.platform);
  EXPECT_EQ(asked.display, expected.display);
}

// Each instance is named by the case's name field. The cases show that game options ("--symbols"
// in "only_the_first_unknown") are accepted and that only the first refused word is reported, "-q"
// rather than the later "--frob". A valued Qt option with nothing after it ("-platform") is not
// refused and leaves platform empty. A joined form the code does not take ("-platform=xcb",
// "-style=") is refused whole.
INSTANTIATE_TEST_SUITE_P(
    Words, CommandLineCase,
    testing::Values(Case{"nothing", {}, std::nullopt}, Case{"help_long", {"--help"}, std::nullopt, true},
                    Case{"help_short", {"-h"}, std::nullopt, true},
                    Case{"version", {"--version"}, std::nullopt, false, true},
                    Case{"unknown_long", {"--frob"}, "--frob"}, Case{"unknown_short", {"-x"}, "-x"},
                    Case{"only_the_first_unknown", {"--symbols", "-q", "--frob"}, "-q"},
                    Case{"plain_word", {"game.dat"}, "game.dat"}, Case{"empty_word", {""}, ""},
                    Case{"lone_dash", {"-"}, "-"}, Case{"double_dash", {"--"}, "--"},
                    Case{"single_dash_game_option", {"-symbols"}, "-symbols"},
                    Case{"version_is_not_short", {"-v"}, "-v"},
                    Case{"joined_value_of_a_game_option", {"--symbols=on"}, "--symbols=on"},
                    // Qt's options with their values, one dash or two: the value is
                    // never taken for a word of the game's.
                    Case{"platform", {"-platform", "wayland"}, std::nullopt, false, false, "wayland"},
                    Case{"platform_two_dashes", {"--platform", "offscreen"}, std::nullopt, false, false, "offscreen"},
                    Case{"display", {"-display", ":3"}, std::nullopt, false, false, "", ":3"},
                    Case{"display_two_dashes", {"--display", ":4", "--help"}, std::nullopt, true, false, "", ":4"},
                    Case{"valued_qt_options",
                         {"-platformpluginpath",
                          "/p",
                          "-platformtheme",
                          "gtk3",
                          "-plugin",
                          "evdevtouch",
                          "-qwindowgeometry",
                          "640x480",
                          "-qwindowtitle",
                          "T",
                          "-qwindowicon",
                          "i.png",
                          "-session",
                          "s1",
                          "-geometry",
                          "1x1",
                          "-style",
                          "fusion",
                          "-stylesheet",
                          "a.qss",
                          "-name",
                          "n",
                          "-title",
                          "t",
                          "-visual",
                          "v",
                          "-icon",
                          "i.png"},
                         std::nullopt},
                    Case{"lone_qt_options",
                         {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync", "-testability", "--reverse"},
                         std::nullopt},
                    Case{"joined_qt_options",
                         {"-qmljsdebugger=port:1234,block", "-style=fusion", "--stylesheet=a.qss", "-dialogs=none",
                          "-fontengine=freetype", "-darkmode=1"},
                         std::nullopt},
                    Case{"a_value_that_looks_like_an_option", {"-qwindowtitle", "--frob"}, std::nullopt},
                    Case{"a_value_missing_at_the_end", {"-platform"}, std::nullopt},
                    Case{"a_joined_option_without_its_value", {"-style="}, "-style="},
                    Case{"a_qt_name_with_a_joined_value_qt_does_not_take", {"-platform=xcb"}, "-platform=xcb"},
                    Case{"a_word_after_a_lone_qt_option", {"-reverse", "xcb"}, "xcb"}),
    [](const testing::TestParamInfo<Case>& named) { return std::string(named.param.name); });

// Absent both words the value is nullopt, and when both appear the last one wins. "-qwindowtitle"
// takes the following word as its value even when that word is "--symbols", so the game's option
// is never seen there.
TEST(CommandLine, SymbolsFollowTheLastWordAndQtsOptionsLeaveThemAlone) {
  EXPECT_EQ(read({}).symbols, std::nullopt);
  EXPECT_EQ(read({"--symbols"}).symbols, true);
  EXPECT_EQ(read({"--symbols", "--no-symbols"}).symbols, false);
  EXPECT_EQ(read({"--no-symbols", "-platform", "offscreen", "--symbols"}).symbols, true);
  EXPECT_EQ(read({"-qwindowtitle", "--symbols"}).symbols, std::nullopt);  // Qt's title, not the game's option
}

struct FileCase {
  const char* name;
  std::vector<const char*> words;
  // The refusal names the option, the file in quotes and the reason, for example "-icon \"pipe\":
  // not a plain file".
  std::optional<std::string> refusal;  // none: Qt may have them all
};

class NamedFileCase : public testing::TestWithParam<FileCase> {
 protected:
  void SetUp() override {
    // resize_file pads the text with zero bytes up to the given size: sheet.qss ends at exactly
    // 1048576 bytes, on the limit, and big.qss one byte over it.
    std::ofstream("sheet.qss") << "QWidget { color: black; }";
    std::filesystem::resize_file("sheet.qss", 1024 * 1024);  // as large as a style sheet may be
    std::ofstream("big.qss") << "QWidget { color: black; }";
    std::filesystem::resize_file("big.qss", 1024 * 1024 + 1);
    std::filesystem::create_directory("folder");
    // The named pipe is created fresh in SetUp; mkfifo returns nonzero when it cannot create it,
    // and the ASSERT then stops the case before any check runs.
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  }
  zorbatrix::testing::ScratchFolder folder;
};

// A file Qt would read whole as it starts is refused, the option and the
// file named, unless it is a readable plain file of a sensible size.
TEST_P(NamedFileCase, OnlyAReadablePlainFileOfSensibleSizeGoesToQt) {
  // unfit_file gives nullopt or the refusal for the first unfit file only. In the "fit" case
  // big.qss passes as an icon though it is over 1 MiB, while the same file as a style sheet is
  // refused for size. The joined "--stylesheet=/dev/zero" is reported with the option split from
  // its value at the equals sign.
  EXPECT_EQ(zorbatrix::unfit_file(read(GetParam().words)), GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Files, NamedFileCase,
    testing::Values(
        FileCase{
            "fit", {"-stylesheet", "sheet.qss", "--qwindowicon", "big.qss", "-icon=", "-stylesheet"}, std::nullopt},
        FileCase{"missing", {"-stylesheet", "none.qss"}, "-stylesheet \"none.qss\": No such file or directory"},
        FileCase{"device", {"-stylesheet", "/dev/zero"}, "-stylesheet \"/dev/zero\": not a plain file"},
        FileCase{"joined", {"--stylesheet=/dev/zero"}, "--stylesheet \"/dev/zero\": not a plain file"},
        FileCase{"folder", {"-qwindowicon", "folder"}, "-qwindowicon \"folder\": not a plain file"},
        FileCase{"pipe", {"-icon", "pipe"}, "-icon \"pipe\": not a plain file"},
        FileCase{"too_large", {"-stylesheet", "big.qss"}, "-stylesheet \"big.qss\": larger than 1 MiB"},
        FileCase{"the_first_unfit",
                 {"-stylesheet", "sheet.qss", "-icon", "pipe", "-stylesheet", "/dev/zero"},
                 "-icon \"pipe\": not a plain file"}),
    [](const testing::TestParamInfo<FileCase>& named) { return std::string(named.param.name); });

// The lines of the usage below its "Keys:" heading.
QStringList key_lines(int width) {
  const QString usage = zorbatrix::usage::text(width);
  // indexOf finds the newline before the heading, so adding 7, the length of "\nKeys:\n", starts
  // the text on the line after it.
  const qsizetype heading = usage.indexOf("\nKeys:\n");
  // With no heading the list is empty, which the width test's ASSERT_FALSE then catches.
  if (heading < 0) return {};
  // SkipEmptyParts drops blank lines, including the empty piece a trailing newline would leave.
  return usage.mid(heading + 7).split(u'\n', Qt::SkipEmptyParts);
}

// In English, as no translation is loaded here.
TEST(Usage, ListsBothHelpOptionsTheVersionAndEveryKey) {
  const QString usage = zorbatrix::usage::text();
  EXPECT_TRUE(usage.contains("\n  -h, --help ")) << usage.toStdString();
  EXPECT_TRUE(usage.contains("\n  --version ")) << usage.toStdString();
  // Each key at the start of a line of its own, in the table's order, what
  // it does beside it in one column for all.
  QStringList keys;
  // Wrapped continuation lines begin with at least three spaces, while each key's own line begins
  // with exactly two, so this keeps one line per key.
  for (const QString& line : key_lines(80))
    if (!line.startsWith("   ")) keys.append(line);
  ASSERT_EQ(keys.size(), static_cast<qsizetype>(zorbatrix::key_list().size())) << usage.toStdString();
  // The column where descriptions begin, taken from the first key. The first description must fit
  // whole on its line; otherwise indexOf gives -1 and the assert stops the test.
  const qsizetype column = keys.first().indexOf(zorbatrix::key_list()[0].does.text);
  ASSERT_GT(column, 0);
  for (std::size_t i = 0; i < zorbatrix::key_list().size(); ++i) {
    const zorbatrix::KeyBinding& key = zorbatrix::key_list()[i];
    const QString& line = keys.at(static_cast<qsizetype>(i));
    EXPECT_TRUE(line.startsWith(QString("  %1 ").arg(key.keys.text))) << line.toStdString();
    // The description is cut to the room left on the line, so a wrapped one is compared by its
    // opening part only. For example, a 70-character line with column 24 compares 46 characters.
    EXPECT_EQ(line.mid(column), QString(key.does.text).left(line.size() - column)) << line.toStdString();
  }
}

TEST(Usage, WrapsWhatAKeyDoesWithinTheWidthInItsColumn) {
  for (const int width : {40, 60, 80}) {
    const QStringList lines = key_lines(width);
    ASSERT_FALSE(lines.isEmpty());
    const qsizetype column = lines.first().indexOf(zorbatrix::key_list()[0].does.text);
    // More lines than keys: some texts run past every one of these widths.
    EXPECT_GT(lines.size(), static_cast<qsizetype>(zorbatrix::key_list().size())) << width;
    QString words;
    for (const QString& line : lines) {
      // A line may be exactly width characters long, never more.
      EXPECT_LE(line.size(), width) << line.toStdString();
      // Continuation text must start exactly in the column with a space before it, neither shifted
      // left nor indented further.
      EXPECT_NE(line.at(column), u' ') << line.toStdString();
      EXPECT_EQ(line.at(column - 1), u' ') << line.toStdString();
      words += line.mid(column) + u' ';
    }
    // Nothing lost or doubled in the wrapping.
    QString all;
    for (const zorbatrix::KeyBinding& key : zorbatrix::key_list()) all += QString(key.does.text) + u' ';
    // Joining each line's tail with one space must rebuild all descriptions, each followed by a
    // space. That holds only if wrapping breaks at single spaces and neither drops nor repeats a
    // word.
    EXPECT_EQ(words, all) << width;
  }
}

TEST(Usage, NamesTheRefusedWordAsTheTerminalGaveIt) {
  // A word starting with a dash is named as an unknown option and any other as an unexpected word.
  // "%1" must come out literally rather than be taken as a placeholder, and the expected text for
  // "--größe" is built with fromUtf8, so its letters must match their UTF-8 decoding.
  EXPECT_EQ(zorbatrix::usage::refused("--frob"), QString("unknown option \"--frob\"; see zorbatrix --help"));
  EXPECT_EQ(zorbatrix::usage::refused("spiel-1.dat %1"),
            QString("unexpected word \"spiel-1.dat %1\": the game takes options only; see zorbatrix --help"));
  EXPECT_EQ(zorbatrix::usage::refused("--größe"),
            QString::fromUtf8("unknown option \"--größe\"; see zorbatrix --help"));
}

}  // namespace
