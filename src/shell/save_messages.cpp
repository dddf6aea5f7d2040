#include "shell/save_messages.hpp"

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
#include "shell/console.hpp"
#include "shell/control_names.hpp"

namespace zorbatrix {

namespace {

// The game's end waits this long for another game's lock when an entry
// could not be kept on disk, then lets it go with a word on stderr.
constexpr std::chrono::milliseconds kLastSaveWait{1'000};

QString text(const char* english) { return QCoreApplication::translate("zorbatrix::MainWindow", english); }

// Each kept file's name, for a line on stderr.
std::string kept_names(const UnsavedEntries& unsaved) {
  std::string names;
  for (const std::string& name : unsaved.kept_names()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

// One sentence in the player's language: where the save failed, why, and
// what becomes of the entry. The reason is the C library's own text, which
// speaks the player's language already.
QString failure_sentence(const PendingSave& failed, bool kept) {
  const QString folder = QFileInfo(QString::fromStdString(score_file_path())).absolutePath();
  const QString reason = failed.error != 0
                             ? QString::fromLocal8Bit(std::strerror(failed.error))
                             : text(QT_TRANSLATE_NOOP("zorbatrix::MainWindow", "%1 there is no file the game can use"))
                                   .arg(QString::fromLatin1(kScoreFileName));
  if (kept) {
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

void SaveMessages::tell(const Game& game, bool asked) {
  const UnsavedEntries& unsaved = game.unsaved();
  News news = News::None;
  if (game.save_pending() && unsaved.players()) {
    news = game.pending_save().busy && unsaved.all_kept() ? News::Kept : News::Failed;
  } else if (told_ != News::None) {
    news = News::Saved;
  }
  if (news == told_ && !(asked && news == News::Failed)) return;
  // Hidden, not closed: a box with Retry and OK takes no close.
  if (box_) {
    box_->hide();
    box_->deleteLater();
  }
  told_ = news == News::Saved ? News::None : news;
  switch (news) {
    case News::None:
      return;
    case News::Kept:
      console::warn("another game holds the scores; the score is kept in " + kept_names(unsaved) +
                    " and will be saved when it lets go");
      show_box(QMessageBox::Information, control_name::kSaveKept,
               text(QT_TRANSLATE_NOOP(
                   "zorbatrix::MainWindow",
                   "Another game is saving its scores: yours is kept and will be saved as soon as it is done.")),
               {});
      return;
    case News::Failed: {
      const PendingSave& failed = game.pending_save();
      console::warn("the score could not be saved: " + failed.why);
      if (!unsaved.all_kept()) console::warn(unsaved.kept_failure());
      show_box(QMessageBox::Warning, control_name::kSaveFailed, failure_sentence(failed, unsaved.all_kept()), {});
      return;
    }
    case News::Saved:
      console::warn("the score is saved now");
      show_box(QMessageBox::Information, control_name::kSaved,
               text(QT_TRANSLATE_NOOP("zorbatrix::MainWindow", "Your score is saved.")), {});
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
  if (!game.save_pending()) return;
  const UnsavedEntries& unsaved = game.unsaved();
  // Entries kept on disk wait there for the next game: the end need not
  // wait for a lock another game holds.
  const bool kept = unsaved.all_kept();
  game.retry_save(kept ? std::chrono::milliseconds{0} : kLastSaveWait);
  if (!game.save_pending() || unsaved.empty()) return;
  if (kept) {
    console::warn("the score is kept in " + kept_names(unsaved) +
                  " and goes into the high-score file with the next save");
  } else {
    console::warn("the score could not be saved before the end: " + game.pending_save().why);
  }
}

}  // namespace zorbatrix
