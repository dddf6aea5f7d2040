/*
 * Keeps one BallSprite on the field panel for each ball on the game's board, except the board's
 * entry 0. Each show call brings every sprite's place, picture, frame, symbols and visibility in
 * line with its ball. Sprites are numbered from 1 to match the board, and a click reports that
 * number through the clicker.
 */
#include "shell/views/field_view.hpp"

#include <utility>

#include "board/keyboard_cursor.hpp"
#include "common/window_layout.hpp"
#include "game/game.hpp"
#include "shell/desktop/control_names.hpp"
#include "shell/views/layout_scale.hpp"
#include "shell/views/pictures.hpp"
#include "shell/views/twips_rect.hpp"

namespace zorbatrix {

FieldView::FieldView(QWidget* window, Clicker click, Handler pointer_moved)
    : panel_(new Panel(window, control_name::kField, twips_rect(layout::kField))), click_(std::move(click)) {
  panel_->set_picture(pictures::field);
  panel_->on_mouse_move = std::move(pointer_moved);
}

void FieldView::show(const Game& game) {
  const auto& dealt = game.board().balls;
  // Entry 0 gets no sprite: a board of 5 entries gives sprites 1 to 4, kept in balls_[0] to
  // balls_[3].
  const std::size_t balls = dealt.size() - 1;
  while (balls_.size() > balls) {
    delete balls_.back();
    balls_.pop_back();
  }
  while (balls_.size() < balls) {
    const int index = static_cast<int>(balls_.size()) + 1;
    auto* sprite = new BallSprite(panel_, index);
    sprite->on_click = [this, index] { click_(index); };
    balls_.push_back(sprite);
  }
  for (std::size_t i = 0; i < balls; ++i) {
    const Ball& ball = dealt[i + 1];
    BallSprite* sprite = balls_[i];
    // Only a ball that really moved is moved, so only it is repainted.
    const QRect place(px(ball.left), px(ball.top), px(ball.width), px(ball.height));
    if (layout_rect(sprite) != place) zorbatrix::place(sprite, place);
    sprite->set_sprite(ball.sprite);
    // A hidden ball keeps the place it last had while visible.
    if (ball.visible) sprite->set_place(place_of(game.board(), ball));
    sprite->set_framed(ball.framed);
    sprite->set_symbols(symbols_);
    // Visibility is set only when it differs, so an unchanged ball triggers no show or hide.
    if (sprite->isHidden() == ball.visible) sprite->setVisible(ball.visible);
  }
}

void FieldView::set_symbols(bool on) {
  symbols_ = on;
  for (BallSprite* sprite : balls_) sprite->set_symbols(on);
}

BallSprite* FieldView::ball(int index) const {
  // Index 1 maps to balls_[0]; 0, negatives and numbers past the count give null.
  return index >= 1 && index <= static_cast<int>(balls_.size()) ? balls_[static_cast<std::size_t>(index) - 1] : nullptr;
}

}  // namespace zorbatrix
