/*
 * Gives the models and the interface one set of named colours, each a compile-time constant made
 * from a hexadecimal red, green and blue value. A change to one shows wherever it is used: kCoral
 * paints a cart, a car and the ribbon of the stage's name alike.
 */
#pragma once

#include "engine/core/color.h"

namespace tide {

// The colours that the world and the interface share.
struct Palette {
  // These are constexpr so that tables such as kCarts can be too.
  static constexpr Color kSea = Rgb(0x37BBEA);
  static constexpr Color kShallows = Rgb(0x7FE3E8);
  static constexpr Color kSand = Rgb(0xF8E3A8);
  static constexpr Color kDeck = Rgb(0xDDA56B);
  static constexpr Color kTiles = Rgb(0xFFF6E3);
  static constexpr Color kGrass = Rgb(0x8ED968);
  static constexpr Color kTeal = Rgb(0x1FB5B0);
  static constexpr Color kCoral = Rgb(0xF2545B);
  static constexpr Color kSun = Rgb(0xFFC43D);
  static constexpr Color kBlue = Rgb(0x3D8BFF);
  static constexpr Color kMoney = Rgb(0x4CCB5F);
  static constexpr Color kInk = Rgb(0x22304A);

  static constexpr Color kOrange = Rgb(0xFF8A2B);
  static constexpr Color kPink = Rgb(0xFF8FB8);
  static constexpr Color kPurple = Rgb(0x9B6BF2);
  static constexpr Color kLeaf = Rgb(0x3DB45A);
  static constexpr Color kBrown = Rgb(0x8A5634);
  static constexpr Color kSteel = Rgb(0xCBD6E6);
  static constexpr Color kSlate = Rgb(0x56658A);
  static constexpr Color kGlass = Rgb(0xB5ECFF);
};

}  // namespace tide
