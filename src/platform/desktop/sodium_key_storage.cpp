/*
 * Seals secrets with libsodium's secretbox under a key kept in a file, and gives them out as
 * marked hexadecimal text. Protect and Unprotect read the key from the file at each call, and only
 * Protect makes one where none is found. A text opens only under the key that sealed it, so
 * replacing the key file makes earlier texts unreadable.
 */
#include "platform/desktop/sodium_key_storage.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <system_error>
#include <vector>

#include "engine/core/private_file.h"

namespace tide {
namespace {

// A protected text is this mark, then in hexadecimal the nonce and the sealed secret.
constexpr std::string_view kMark = "sealed1:";
constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of authentication tag: a 5-byte secret makes a 45-byte box, so 90
// digits after the 8-character mark.
constexpr std::size_t kOverheadBytes = kNonceBytes + crypto_secretbox_MACBYTES;

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

std::optional<Key> ReadKey(const std::string& path) {
  const std::string bytes = PrivateFile(path, O_RDONLY).ReadAll();
  // Fewer than 32 bytes count as no key; bytes beyond them are ignored.
  if (bytes.size() < sizeof(Key)) return std::nullopt;
  Key key;
  std::copy_n(bytes.begin(), key.size(), key.begin());
  return key;
}

Key MakeKey(const std::string& path) {
  Key key;
  crypto_secretbox_keygen(key.data());
  // The draft lies in the same folder, so that the rename replaces the path in one step, and it is
  // synced first, so that the path does not come to name a half-written key.
  std::string draft = path + ".XXXXXX";
  const int file = mkostemp(draft.data(), O_CLOEXEC);  // with mode 0600
  const bool kept = file >= 0 && write(file, key.data(), key.size()) == std::ssize(key) &&
                    fsync(file) == 0 && std::rename(draft.c_str(), path.c_str()) == 0;
  // Taken before close and remove, which may change errno.
  const int error = errno;
  if (file >= 0) close(file);
  if (kept) return key;
  std::remove(draft.c_str());
  throw std::system_error(error, std::generic_category(), "cannot write " + path);
}

}  // namespace

SodiumKeyStorage::SodiumKeyStorage(std::string key_file) : key_file_(std::move(key_file)) {
  PrivateFile::Check(key_file_);
  if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
}

std::string SodiumKeyStorage::Protect(std::string_view secret) {
  std::optional<Key> key = ReadKey(key_file_);
  if (!key) key = MakeKey(key_file_);
  std::vector<unsigned char> box(kOverheadBytes + secret.size());
  // A fresh nonce for each call, so the same secret gives a different text each time. It need not
  // be secret and leads the box.
  randombytes_buf(box.data(), kNonceBytes);
  crypto_secretbox_easy(&box[kNonceBytes], reinterpret_cast<const unsigned char*>(secret.data()),
                        secret.size(), box.data(), key->data());
  std::vector<char> hex(2 * box.size() + 1);
  return std::string(kMark) + sodium_bin2hex(hex.data(), hex.size(), box.data(), box.size());
}

bool SodiumKeyStorage::IsProtected(std::string_view text) const { return text.starts_with(kMark); }

std::optional<std::string> SodiumKeyStorage::Unprotect(std::string_view text) {
  const std::optional<Key> key = ReadKey(key_file_);
  if (!key || !IsProtected(text)) return std::nullopt;
  text.remove_prefix(kMark.size());
  std::vector<unsigned char> box(text.size() / 2);
  // Checked first, since the subtraction below would wrap around under 40 bytes; exactly 40 is an
  // empty secret.
  if (box.size() < kOverheadBytes ||
      sodium_hex2bin(box.data(), box.size(), text.data(), text.size(), nullptr, nullptr, nullptr)) {
    return std::nullopt;
  }
  std::string secret(box.size() - kOverheadBytes, '\0');
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), &box[kNonceBytes],
                                 box.size() - kNonceBytes, box.data(), key->data())) {
    return std::nullopt;
  }
  return secret;
}

}  // namespace tide
