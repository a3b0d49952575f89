#pragma once

#include <span>
#include <string>

#include "game/boot_data/pack_texts.h"

namespace tide {

// A pack as the store and the back-end know it.
struct CatalogItem {
  int id;            // the back-end's
  const char* key;   // one of DataCode's PRODUCT_ constants
  const char* name;  // the key of its title in the texts
  const char* icon;
  int cents;
  std::string PackTexts::*price_text;
  std::string PackTexts::*title_text;
};

std::span<const CatalogItem> Catalog();

}  // namespace tide
