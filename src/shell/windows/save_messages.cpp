#include "shell/windows/save_messages.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <chrono>
#include <cstring>
#include <string>
#include <utility>

#include "game/game.hpp"
#include "scores/score_file.hpp"
#include "shell/desktop/console.hpp"
#include "shell/desktop/control_names.hpp"

namespace zorbatrix {

namespace {

// The game's end waits this long for another game's lock when an entry
// could not be kept on disk, then lets it go with a word on stderr.
constexpr std::chrono::milliseconds kLastSaveWait{1'000};

QString text(const char* english) { return QCoreApplication::translate("zorbatrix::MainWindow", english); }

// Each kept file's name, for a line on stderr.
std::string kept_names(const SaveState& save) {
  std::string names;
  for (const std::string& name : save.kept_names) names += (names.empty() ? "" : ", ") + name;
  return names;
}

// One sentence in the player's language: where the save failed, why, and
// what becomes of the entry. The reason is the C library's own text, which
// speaks the player's language already.
QString failure_sentence(const SaveState& failed) {
  const QString folder = QFileInfo(QString::fromStdString(score_file_path())).absolutePath();
  const QString reason = failed.error != 0
                             ? QString::fromLocal8Bit(std::strerror(failed.error))
                             : text(QT_TRANSLATE_NOOP("zorbatrix::MainWindow", "%1 there is no file the game can use"))
                                   .arg(QString::fromLatin1(kScoreFileName));
  if (failed.stand == SaveState::Stand::Kept) {
    return text(QT_TRANSLATE_NOOP("zorbatrix::MainWindow",
                                  "Your score could not be saved in %1: %2. It is kept beside the high-score file "
                                  "and goes into it with the next save that gets through; Retry tries again now."))
        .arg(QDir::toNativeSeparators(folder), reason);
  }
  return text(QT_TRANSLATE_NOOP("zorbatrix::MainWindow",
                                "Your score could not be saved in %1: %2. It stays in the table while the game runs; "
                                "Retry tries again now, and the game tries once more as it ends."))
      .arg(QDir::toNativeSeparators(folder), reason);
}

}  // namespace

SaveMessages::SaveMessages(QWidget* window, std::function<void()> retry) : window_(window), retry_(std::move(retry)) {}

void SaveMessages::tell(const SaveState& save, bool asked) {
  using Stand = SaveState::Stand;
  // Only the player's own entry is news; another game's entry taken in
  // waits quietly.
  const Stand now = save.players_entry ? save.stand : Stand::Saved;
  // A failure whose sentence differs from the one told (kept, or not even
  // that) is the same news: told again only when asked for.
  const auto news = [](Stand stand) { return stand == Stand::Failed ? Stand::Kept : stand; };
  const bool failed = now == Stand::Kept || now == Stand::Failed;
  if (news(now) == news(told_) && !(asked && failed)) return;
  // Hidden, not closed: a box with Retry and OK takes no close.
  if (box_) {
    box_->hide();
    box_->deleteLater();
  }
  told_ = now;
  switch (now) {
    case Stand::Saved:
      console::warn("the score is saved now");
      show_box(QMessageBox::Information, control_name::kSaved,
               text(QT_TRANSLATE_NOOP("zorbatrix::MainWindow", "Your score is saved.")), {});
      return;
    case Stand::Waiting:
      console::warn("another game holds the scores; the score is kept in " + kept_names(save) +
                    " and will be saved when it lets go");
      show_box(QMessageBox::Information, control_name::kSaveKept,
               text(QT_TRANSLATE_NOOP(
                   "zorbatrix::MainWindow",
                   "Another game is saving its scores: yours is kept and will be saved as soon as it is done.")),
               {});
      return;
    case Stand::Kept:
    case Stand::Failed:
      console::warn("the score could not be saved: " + save.why);
      if (now == Stand::Failed) console::warn(save.keep_failure);
      show_box(QMessageBox::Warning, control_name::kSaveFailed, failure_sentence(save), {});
      return;
  }
}

// The box leaves the window free: the player may play on, or quit, with it open.
void SaveMessages::show_box(int icon, const char* name, const QString& message, const QString& details) {
  const bool can_retry = qstrcmp(name, control_name::kSaveFailed) == 0;
  auto* box = new QMessageBox(static_cast<QMessageBox::Icon>(icon), window_->windowTitle(), message,
                              can_retry ? QMessageBox::Retry | QMessageBox::Ok : QMessageBox::Ok, window_);
  box->setObjectName(name);
  if (!details.isEmpty()) box->setInformativeText(details);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  if (can_retry)
    QObject::connect(box, &QMessageBox::finished, window_, [this](int button) {
      if (button == QMessageBox::Retry) retry_();
    });
  box_ = box;
  box->show();
}

void SaveMessages::last_try(Game& game) {
  using Stand = SaveState::Stand;
  const SaveState& before = game.save_state();
  if (before.saved()) return;
  // Entries kept on disk wait there for the next game: the end need not
  // wait for a lock another game holds.
  const bool kept = before.stand != Stand::Failed;
  const SaveState after = game.retry_save(kept ? std::chrono::milliseconds{0} : kLastSaveWait);
  const bool nothing_waits = after.stand != Stand::Failed && after.kept_names.empty();
  if (after.saved() || nothing_waits) return;
  if (kept) {
    console::warn("the score is kept in " + kept_names(after) +
                  " and goes into the high-score file with the next save");
  } else {
    console::warn("the score could not be saved before the end: " + after.why);
  }
}

}  // namespace zorbatrix
