/*
 * Keeps the client token in the preferences, passing it through the key storage on the way in and
 * out. Loading also upgrades a token found unprotected, by way of the save path.
 */
#include "game/_Quilmer/Scripts/Service/quilmer_store_service.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/key_storage.h"
#include "platform/preferences.h"

namespace tide::Quilmer::Store {

std::string QuilmerStoreService::LoadClientToken(const World& world, const std::string& def) {
  std::string stored = world.Service<Preferences>().GetString(_StoreKeyClientToken);
  if (stored.empty()) return def;
  KeyStorage& keys = world.Service<KeyStorage>();
  if (!keys.IsProtected(stored)) {
    SaveClientToken(world, stored);
    // Returned even if the protected copy could not be written, since SaveClientToken catches the
    // std::runtime_error.
    return stored;
  }
  const std::optional<std::string> token = keys.Unprotect(stored);
  if (!token) LogWarning("### quilmer:the stored client token cannot be opened on this device");
  // A token that cannot be opened yields the default and stays in the preferences.
  return token.value_or(def);
}

void QuilmerStoreService::SaveClientToken(const World& world, const std::string& token) {
  try {
    Preferences& store = world.Service<Preferences>();
    // Protect runs before SetString, so if it throws, the value stored earlier is kept.
    store.SetString(_StoreKeyClientToken, world.Service<KeyStorage>().Protect(token));
    store.Save();
  } catch (const std::runtime_error& failure) {
    // It still serves for this run.
    LogWarning("### quilmer:the client token cannot be kept: {}", failure.what());
  }
}

void QuilmerStoreService::EraseClientToken(const World& world) {
  Preferences& store = world.Service<Preferences>();
  store.DeleteKey(_StoreKeyClientToken);
  store.Save();
}

}  // namespace tide::Quilmer::Store
