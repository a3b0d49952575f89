// Draws the promotional clips and encodes them into the working directory.

#include <SDL_image.h>

#include <iostream>

#include "promos.h"
#include "theora_writer.h"

namespace tide {
namespace {

constexpr int kPicturesPerSecond = 24;
// Four seconds, or 96 pictures.
constexpr int kPictures = 4 * kPicturesPerSecond;

// The phase runs from 0 to 95/96 and never reaches 1, which would show the first picture twice
// when the clip loops.
void Bake(const std::string& path, std::string (*draw)(double phase)) {
  TheoraWriter clip(path, kPromoWidth, kPromoHeight, kPicturesPerSecond);
  for (int i = 0; i < kPictures; ++i) {
    const std::string svg = draw(static_cast<double>(i) / kPictures);
    // SDL reads the text in place without a copy, so `svg` has to live until the picture is
    // loaded. The load closes `text` even when it fails.
    SDL_RWops* text = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
        IMG_LoadTyped_RW(text, /*freesrc=*/1, "SVG"), SDL_FreeSurface);
    if (!picture) throw std::runtime_error(IMG_GetError());
    clip.Add(static_cast<const std::uint8_t*>(picture->pixels), picture->pitch, i == kPictures - 1);
  }
}

}  // namespace
}  // namespace tide

// The first failure ends the run, so the clips after it are not drawn.
int main() try {
  tide::Bake("promo0.ogv", tide::DrawPearlDiver);
  tide::Bake("promo1.ogv", tide::DrawScoopStack);
  tide::Bake("promo2.ogv", tide::DrawHopVan);
} catch (const std::exception& failure) {
  std::cerr << "bake_video: " << failure.what() << '\n';
  return 1;
}
