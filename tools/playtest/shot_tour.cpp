/*
 * Holds the steps that the picture tours share: starting a game on a prepared save, waiting for a
 * window and saving numbered-up, named pictures. Enter and NewFolder both quit a running game
 * first. NewFolder only changes where the next game will save, so it has to come before the Enter
 * that is meant to use it.
 */
#include "playtest/shot_tour.h"

#include "engine/ui/ui_group.h"
#include "game/play/game_code.h"

namespace tide {

using namespace std::chrono_literals;

ShotTour::ShotTour(GameDriver& game, std::filesystem::path folder)
    : game_(game), folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
}

GameCode& ShotTour::Play() { return game_.Get<GameCode>("GameCode"); }

void ShotTour::Enter(const PreparedSave& save) {
  if (game_.Running()) game_.Quit();
  game_.Start(save);
  game_.RunUntil([this] { return Play().state == GameCode::STATE_PLAY; });
  game_.RunFor(0.5s);
}

void ShotTour::NewFolder() {
  if (game_.Running()) game_.Quit();
  // Replaces the former folder, which is why the game that saved there has to have quit by now.
  save_folder_.emplace();
  game_.options.data_dir = save_folder_->Path();
}

void ShotTour::Nudge() {
  const Vec2 size = game_.GetWorld().screen.size;
  // A short pull down the screen: on one 1000 high, from 600 to 615.
  game_.Drag(size * Vec2(0.5f, 0.6f), size * Vec2(0.5f, 0.615f), 0.05s);
}

void ShotTour::WaitFor(const Object& group) {
  // The fade counts as done only at full opacity.
  const auto showing = [&] { return group.Active() && group.Get<UiGroup>().color.a == 1; };
  if (!game_.RunUntil(showing, 10min)) throw std::runtime_error(group.Path() + " never showed");
}

void ShotTour::Shoot(const std::string& name) {
  game_.RunFor(1.2s);
  ShootNow(name);
}

void ShotTour::ShootNow(const std::string& name) {
  // "window_shop" in Japanese becomes window_shop_ja.png.
  game_.Screenshot(folder_ / (name + "_" + game_.device.language + ".png"));
  ++taken_;
}

void ShotTour::Visit(const std::string& button, const std::string& name, const std::string& card) {
  game_.TapWhenReady(button);
  Shoot(name);
  if (!card.empty()) Close(card);
}

}  // namespace tide
