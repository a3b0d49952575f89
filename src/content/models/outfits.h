/*
 * Holds a figure's looks as plain data, along with the functions that supply them.
 */
#pragma once

#include "content/models/figures.h"
#include "content/models/modelling.h"
#include "content/palette.h"

namespace tide {

// Everything that tells one figure from another.
struct Outfit {
  // Braced lists fill these by position; reordered colours would still compile.
  Color skin;
  Color shirt;
  Color trousers = Palette::kSlate;
  Color shoes = kWhite;
  std::vector<Modeller> head;
  std::vector<Modeller> body;
};

struct Skin {
  const char* name;
  Outfit outfit;
};

Outfit RoleOutfit(Role role);
std::vector<Outfit> CustomerOutfits();
std::vector<Skin> ShopkeeperSkins();

}  // namespace tide
