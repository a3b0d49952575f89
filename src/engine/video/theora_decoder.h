#pragma once

#include <theora/theoradec.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace tide {

// The pictures of an Ogg file whose first stream is Theora, one after the other.
class TheoraDecoder {
 public:
  // Throws when the file cannot be read or holds no picture.
  explicit TheoraDecoder(const std::string& path);

  int Width() const { return static_cast<int>(headers_.info.pic_width); }
  int Height() const { return static_cast<int>(headers_.info.pic_height); }
  float SecondsPerPicture() const;

  // Decodes the next picture; false when there is none.
  bool Next();
  void Rewind() { next_ = first_picture_; }
  // Writes the picture that was last decoded into a texture of the video's size.
  void CopyTo(Texture& texture) const;

 private:
  struct Headers {
    Headers();
    ~Headers();

    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
  };

  ogg_packet PacketAt(std::size_t index);

  // Clips are short, so the whole file is kept.
  std::vector<std::vector<unsigned char>> packets_;
  std::size_t first_picture_ = 0;
  std::size_t next_ = 0;
  Headers headers_;
  std::unique_ptr<th_dec_ctx, void (*)(th_dec_ctx*)> context_{nullptr, th_decode_free};
};

}  // namespace tide
