#include "shell/views/game_over_panel.hpp"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "common/rules.hpp"
#include "game/game.hpp"
#include "shell/desktop/control_names.hpp"
#include "shell/desktop/fonts.hpp"
#include "shell/views/accessibility.hpp"
#include "shell/views/lilac.hpp"
#include "shell/views/twips_rect.hpp"

namespace zorbatrix {

// Back to front: the title, OK, then the name entry in front of them.
GameOverPanel::GameOverPanel(QWidget* window, Handler confirm, Handler pointer_moved, Speaker say)
    : panel_(new Panel(window, control_name::kGameOver, twips_rect(layout::kGameOver), Panel::Border::Sunken)) {
  panel_->set_background(kLilac);
  panel_->on_mouse_move = std::move(pointer_moved);
  panel_->hide();
  title_ = new Label(panel_, control_name::kGameOverTitle, panel_->in_client(twips_rect(layout::kGameOverTitle)),
                     QCoreApplication::translate("zorbatrix::MainWindow", "Game over!"),
                     classic_font("Arial Black", 54.75, true), Qt::AlignHCenter);
  ok_button_ = new QPushButton(QCoreApplication::translate("zorbatrix::MainWindow", "OK"), panel_);
  ok_button_->setObjectName(control_name::kOkButton);
  ok_button_->setGeometry(panel_->in_client(twips_rect(layout::kOkButton)));
  ok_button_->setDefault(true);
  ok_button_->setAttribute(Qt::WA_NoMousePropagation);
  ok_button_->setMouseTracking(true);
  QObject::connect(ok_button_, &QPushButton::clicked, panel_, std::move(confirm));
  name_entry_ = new Panel(panel_, control_name::kNameEntry, panel_->in_client(twips_rect(layout::kNameEntry)));
  name_entry_->set_background(kLilac);
  name_entry_->hide();
  name_prompt_ = new Label(name_entry_, control_name::kNamePrompt, twips_rect(layout::kNamePrompt),
                           //: Shown white on blue; the blank before it keeps the words off the box's edge.
                           QCoreApplication::translate("zorbatrix::MainWindow", " Please enter your name:"),
                           classic_font("Arial", 9.75, true), Qt::AlignLeft, Qt::white);
  name_prompt_->set_opaque_background(QColor(0x00, 0x00, 0xC0));
  name_field_ = new QLineEdit(name_entry_);
  name_field_->setObjectName(control_name::kNameField);
  name_field_->setGeometry(twips_rect(layout::kNameField));
  name_field_->setMaxLength(kRules.longest_name);
  name_field_->setAlignment(Qt::AlignCenter);
  name_field_->setFont(narrowed(classic_font("Arial Black", 15.75), 80));  // 15 wide letters fit
  name_field_->setStyleSheet("QLineEdit { background: #FFFFFF; color: #000000; }");
  name_field_->setAttribute(Qt::WA_NoMousePropagation);
  QObject::connect(name_field_, &QLineEdit::returnPressed, ok_button_, &QPushButton::click);
  // The table keeps no more of a name: the field takes no more, and says so.
  QObject::connect(name_field_, &QLineEdit::inputRejected, panel_, [this, say = std::move(say)] {
    if (name_field_->text().size() >= name_field_->maxLength())
      say(QCoreApplication::translate("zorbatrix::MainWindow", "The name is full: it takes %1 characters at most.")
              .arg(name_field_->maxLength()));
  });
  // The game says the prompt once, when the entry opens; the field then
  // reads by its own short name and the prompt is for the eye only.
  name_field_->setAccessibleName(QCoreApplication::translate("zorbatrix::MainWindow", "Your name"));
  accessibility::drawn_only(name_prompt_);
  accessibility::announce_when_shown(panel_, title_);
}

void GameOverPanel::show(const Game& game) {
  name_entry_->setVisible(game.name_entry_shown());
  if (game.game_over_shown() && panel_->isHidden()) {
    panel_->show();
    panel_->raise();
  } else if (!game.game_over_shown()) {
    panel_->hide();
  }
}

void GameOverPanel::focus_name_field() {
  name_field_->selectAll();
  name_field_->setFocus();
}

QString GameOverPanel::name() const { return name_field_->text(); }

void GameOverPanel::press_ok() { ok_button_->click(); }

}  // namespace zorbatrix
