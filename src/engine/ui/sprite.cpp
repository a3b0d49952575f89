/*
 * Builds sprites whose key is the hash of a fingerprint: an icon's name, a shape's raw bytes or a
 * texture's address. Equality compares keys alone, so separately made sprites with the same
 * fingerprint are equal.
 */
#include "engine/ui/sprite.h"

#include <cstdint>
#include <functional>

namespace tide {
namespace {

// The view points into the value, which must outlive it.
template <class T>
std::string_view BytesOf(const T& value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

}  // namespace

Sprite::Sprite(Source source, std::string_view fingerprint)
    : source_(std::make_shared<Source>(std::move(source))),
      key_(std::hash<std::string_view>()(fingerprint)) {}

Sprite Sprite::Icon(std::string_view name) { return {IconFile{std::string(name)}, name}; }

Sprite Sprite::Rounded(const Shape& shape) { return {shape, BytesOf(shape)}; }

Sprite Sprite::Of(Texture& texture) {
  const auto address = reinterpret_cast<std::uintptr_t>(&texture);
  return {Ref<Texture>(texture), BytesOf(address)};
}

}  // namespace tide
