/*
 * Keeps the packets of an Ogg file's first stream in memory and decodes them with libtheora. The
 * constructor feeds it packets until one is not a header, remembers that index as the first
 * picture and allocates the decoder. Next then decodes one packet at a time, and CopyTo turns the
 * decoder's current picture into RGBA, so it belongs after a Next.
 */
#include "engine/video/theora_decoder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/assets.h"

namespace tide {
namespace {

constexpr unsigned kLargestSide = 4096;
constexpr unsigned kMostPicturesPerSecond = 240;

std::vector<std::vector<unsigned char>> PacketsOfFirstStream(const std::string& file) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  const auto size = static_cast<long>(file.size());
  if (char* buffer = ogg_sync_buffer(&sync, size)) {
    std::ranges::copy(file, buffer);
    ogg_sync_wrote(&sync, size);
  }

  std::vector<std::vector<unsigned char>> packets;
  ogg_page page;
  // Anything but a page right at the start gives an empty list, which the constructor turns into
  // an exception.
  if (ogg_sync_pageout(&sync, &page) == 1) {
    ogg_stream_state stream;
    ogg_stream_init(&stream, ogg_page_serialno(&page));
    do {
      ogg_stream_pagein(&stream, &page);  // refuses the pages of other streams
      for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
        // The packet points into libogg's own memory, which later calls reuse, so its bytes are
        // copied.
        packets.emplace_back(packet.packet, packet.packet + packet.bytes);
      }
    } while (ogg_sync_pageout(&sync, &page) == 1);
    ogg_stream_clear(&stream);
  }
  ogg_sync_clear(&sync);
  return packets;
}

// The denominator is checked before it divides. The division rounds down, so 30000/1001 counts as
// 29.
bool IsPlayable(const th_info& info) {
  return info.pic_width > 0 && info.pic_height > 0 && info.frame_width <= kLargestSide &&
         info.frame_height <= kLargestSide && info.fps_denominator > 0 &&
         info.fps_numerator / info.fps_denominator <= kMostPicturesPerSecond;
}

// From a colour in 256ths.
std::uint8_t ToByte(int value) { return static_cast<std::uint8_t>(std::clamp(value >> 8, 0, 255)); }

}  // namespace

TheoraDecoder::Headers::Headers() {
  th_info_init(&info);
  th_comment_init(&comment);
}

// The members are destroyed in reverse order, so context_ is freed before these headers.
TheoraDecoder::Headers::~Headers() {
  th_setup_free(setup);
  th_comment_clear(&comment);
  th_info_clear(&info);
}

TheoraDecoder::TheoraDecoder(const std::string& path)
    : packets_(PacketsOfFirstStream(ReadFile(path))) {
  // Positive for a header, 0 for the first picture, negative for a fault.
  int kind = 1;
  // The loop stops without passing the first picture, which Next still has to decode. Without any
  // packets, or with headers alone, `kind` stays positive and the constructor throws.
  for (; next_ < packets_.size(); ++next_) {
    ogg_packet packet = PacketAt(next_);
    kind = th_decode_headerin(&headers_.info, &headers_.comment, &headers_.setup, &packet);
    if (kind <= 0) break;
  }
  first_picture_ = next_;
  if (kind == 0 && IsPlayable(headers_.info)) {
    context_.reset(th_decode_alloc(&headers_.info, headers_.setup));
  }
  if (!context_) throw std::runtime_error("it is not a Theora video");
}

float TheoraDecoder::SecondsPerPicture() const {
  return static_cast<float>(headers_.info.fps_denominator) /
         static_cast<float>(headers_.info.fps_numerator);
}

bool TheoraDecoder::Next() {
  if (next_ == packets_.size()) return false;
  // Pictures can build on earlier ones, so packets go in strictly in order and Rewind returns to
  // the first picture.
  const ogg_packet packet = PacketAt(next_++);
  th_decode_packetin(context_.get(), &packet, nullptr);  // a damaged one leaves the last picture
  return true;
}

void TheoraDecoder::CopyTo(Texture& texture) const {
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(context_.get(), planes);
  // Chroma planes may have half the luma's width or height. A shift of 1 then makes pixels 4 and 5
  // share chroma sample 2, and a shift of 0 reads planes of full size.
  const int x_shift = planes[1].width < planes[0].width;
  const int y_shift = planes[1].height < planes[0].height;
  // The picture can be a part of a larger coded frame, so rows and columns start at its offset.
  const auto left = static_cast<int>(headers_.info.pic_x);
  const auto top = static_cast<int>(headers_.info.pic_y);
  const int right = left + Width();

  std::uint8_t* out = texture.EditRows(0, Height()).data();
  for (int y = top; y < top + Height(); ++y) {
    const unsigned char* lumas = planes[0].data + y * planes[0].stride;
    const unsigned char* blues = planes[1].data + (y >> y_shift) * planes[1].stride;
    const unsigned char* reds = planes[2].data + (y >> y_shift) * planes[2].stride;
    // With both chroma samples at 128, luma 16 gives 128 >> 8 = 0 and luma 235 gives 65390 >> 8 =
    // 255. Values outside that range are clamped by ToByte.
    for (int x = left; x < right; ++x) {
      // The coefficients of ITU-R BT.601.
      const int luma = 298 * (lumas[x] - 16) + 128;
      const int blue = blues[x >> x_shift] - 128;
      const int red = reds[x >> x_shift] - 128;
      *out++ = ToByte(luma + 409 * red);
      *out++ = ToByte(luma - 100 * blue - 208 * red);
      *out++ = ToByte(luma + 516 * blue);
      *out++ = 255;
    }
  }
}

ogg_packet TheoraDecoder::PacketAt(std::size_t index) {
  // The packet borrows its bytes from packets_, which must therefore outlive it. Only the first
  // one is marked as the beginning of the stream, which libtheora expects of the first header.
  return {.packet = packets_[index].data(),
          .bytes = static_cast<long>(packets_[index].size()),
          .b_o_s = index == 0,
          .granulepos = -1};
}

}  // namespace tide
