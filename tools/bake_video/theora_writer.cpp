/*
 * Encodes RGBA pictures as Theora video and stores the packets in an Ogg stream on disk. The
 * constructor sets up the encoder and writes its header packets, which must come before any
 * picture. Each Add then turns one picture into three full-size colour planes, hands them to the
 * encoder and queues the packets that come back. Both paths end in WritePages, which empties the
 * shared Ogg stream into the file.
 */
#include "theora_writer.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace tide {
namespace {

constexpr int kBlock = 16;    // a frame is a whole number of these
constexpr int kQuality = 44;  // of 63

// ITU-R BT.601: the weights of red, green and blue in 256ths, and the offset, for each plane.
constexpr int kPlaneWeights[3][4] = {{66, 129, 25, 16}, {-38, -74, 112, 128}, {112, -94, -18, 128}};

// Rounds up: 200 gives (200 + 15) / 16 * 16 = 208, and 208 stays 208.
int WholeBlocks(int pixels) { return (pixels + kBlock - 1) / kBlock * kBlock; }

}  // namespace

TheoraWriter::TheoraWriter(const std::string& path, int width, int height, int pictures_per_second)
    : file_(path, std::ios::binary) {
  th_info_init(&info_);
  info_.pic_width = width;
  info_.pic_height = height;
  info_.frame_width = WholeBlocks(width);
  info_.frame_height = WholeBlocks(height);
  info_.fps_numerator = pictures_per_second;
  info_.fps_denominator = 1;
  info_.pixel_fmt = TH_PF_444;  // flat colours with sharp edges need all of their chroma
  info_.quality = kQuality;
  encoder_.reset(th_encode_alloc(&info_));
  if (!encoder_ || ogg_stream_init(&stream_, 1) != 0) throw std::runtime_error("no encoder");

  th_comment comment;
  th_comment_init(&comment);
  // Pages are flushed after each header packet, so the first picture's data begins on a fresh
  // page, as Theora in Ogg requires.
  for (ogg_packet packet; th_encode_flushheader(encoder_.get(), &comment, &packet) > 0;) {
    ogg_stream_packetin(&stream_, &packet);
    WritePages();
  }
  th_comment_clear(&comment);
}

void TheoraWriter::Add(const std::uint8_t* rgba, int pitch, bool last) {
  const int width = static_cast<int>(info_.frame_width);
  const int height = static_cast<int>(info_.frame_height);
  std::vector<unsigned char> samples(3uL * width * height);
  unsigned char* out = samples.data();
  th_ycbcr_buffer planes;
  for (int plane = 0; plane < 3; ++plane) {
    planes[plane] = {.width = width, .height = height, .stride = width, .data = out};
    // Adding 128 before the shift rounds to the nearest whole: white in the first plane gives (220
    // * 255 + 128) >> 8 = 219, plus 16 is 235.
    const auto [red, green, blue, offset] = kPlaneWeights[plane];
    for (int y = 0; y < height; ++y) {
      // Rows and columns beyond the picture repeat its last ones, so the padding brings in no new
      // edge.
      const std::uint8_t* row = rgba + std::min<int>(y, info_.pic_height - 1) * pitch;
      for (int x = 0; x < width; ++x) {
        const std::uint8_t* pixel = row + 4 * std::min<int>(x, info_.pic_width - 1);
        *out++ = offset + ((red * pixel[0] + green * pixel[1] + blue * pixel[2] + 128) >> 8);
      }
    }
  }
  if (th_encode_ycbcr_in(encoder_.get(), planes) != 0) throw std::runtime_error("cannot encode");
  for (ogg_packet packet; th_encode_packetout(encoder_.get(), last, &packet) > 0;) {
    ogg_stream_packetin(&stream_, &packet);
  }
  WritePages();
}

void TheoraWriter::WritePages() {
  // A flush forces out even a part-filled page, so no packet stays queued.
  for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
    file_.write(reinterpret_cast<const char*>(page.header), page.header_len);
    file_.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }
  if (!file_.flush()) throw std::runtime_error("cannot write the clip");
}

}  // namespace tide
