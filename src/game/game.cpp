#include "game/game.hpp"

#include "common/lenient_number.hpp"
#include "common/number_format.hpp"
#include "scores/score_file.hpp"

namespace zorbatrix {

namespace {
constexpr int kShownRanks = 15;
constexpr int kSavedEntries = 16;
constexpr const char* kEmptyName = "________________";
constexpr const char* kLineEnd = "\r\n";
}  // namespace

Game::Game(Outside& outside, Random& random) : outside_(outside), random_(random) {
  Picture1.clear(kMapBackground);
}

int Game::colour_code(const Ball& ball) const { return static_cast<int>(val(ball.Tag)); }

void Game::gethiscore() {
  List1.clear();
  List1.merge(readscorefile().pairs);
  putpunten();
}

void Game::savepunten() {
  // Another game in this folder may have saved since this one read the
  // file: its entries join the table before the best are stored.
  const SaveOutcome saved = save_scores(
      [this](const StoredTables& found) {
        for (const std::vector<ScorePair>& stored : found) List1.merge(stored);
        putpunten();
        return List1.best(kSavedEntries);
      },
      random_);
  if (!saved) save_failure = saved.why;
}

void Game::putpunten() {
  Label3.clear();
  Label1.clear();
  Label2.clear();
  for (int r = 1; r <= kShownRanks; ++r) {
    Label3 += plain_decimal(r) + ".  " + kLineEnd;
    if (List1.count() >= r) {
      const std::string& line = List1.line(List1.count() - r);
      const auto tab = line.find('\t');
      const std::string score = line.substr(0, tab);
      const std::string name = tab == std::string::npos ? "" : line.substr(tab + 1);
      Label1 += name + kLineEnd;
      Label2 += plain_decimal(static_cast<long long>(val(score))) + kLineEnd;
    } else {
      Label1 += std::string(kEmptyName) + kLineEnd;
      Label2 += std::string("-") + kLineEnd;
    }
  }
}

}  // namespace zorbatrix
