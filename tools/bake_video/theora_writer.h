#pragma once

#include <theora/theoraenc.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

namespace tide {

// Writes pictures into an Ogg Theora file. Every failure throws.
class TheoraWriter {
 public:
  TheoraWriter(const std::string& path, int width, int height, int pictures_per_second);
  ~TheoraWriter() { ogg_stream_clear(&stream_); }

  // `rgba` has four bytes a pixel, in rows of `pitch` bytes from the top. The last picture
  // completes the file.
  void Add(const std::uint8_t* rgba, int pitch, bool last);

 private:
  void WritePages();

  th_info info_;
  std::unique_ptr<th_enc_ctx, void (*)(th_enc_ctx*)> encoder_{nullptr, th_encode_free};
  ogg_stream_state stream_;
  std::ofstream file_;
};

}  // namespace tide
