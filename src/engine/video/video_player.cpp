/*
 * Requests only set flags, and OnFrame acts on them: it opens the clip in one frame and moves it
 * on in later ones, so the first picture gets its full time. Prepare leaves the player at that
 * picture until Play. Pausing keeps the decoder, which lets Play carry on from the same place,
 * while Stop drops it.
 */
#include "engine/video/video_player.h"

#include "engine/core/log.h"
#include "engine/video/theora_decoder.h"

namespace tide {

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
  Stop();
  preparing_ = true;
}

void VideoPlayer::Play() {
  preparing_ = !IsPrepared();
  playing_ = true;
}

void VideoPlayer::Stop() {
  decoder_.reset();
  preparing_ = false;
  playing_ = false;
}

void VideoPlayer::OnFrame() {
  if (std::exchange(preparing_, false)) {
    Open();
  } else if (playing_) {
    Advance();
  }
}

void VideoPlayer::Open() {
  try {
    decoder_ = std::make_unique<TheoraDecoder>(clip);
  } catch (const std::exception& failure) {
    LogWarning("the video {} cannot be played: {}", clip, failure.what());
    return Stop();
  }
  const int width = decoder_->Width();
  const int height = decoder_->Height();
  if (!texture_ || texture_->Width() != width || texture_->Height() != height) {
    texture_ = std::make_shared<Texture>(width, height);
  }
  decoder_->Next();
  decoder_->CopyTo(*texture_);
  until_next_picture_ = decoder_->SecondsPerPicture();
  prepared(*this);
}

void VideoPlayer::Advance() {
  until_next_picture_ -= DeltaTime();
  if (until_next_picture_ > 0) return;
  bool ended = false;
  // A long frame may skip pictures: with 0.04 s a picture and -0.05 s left, two are decoded, 0.03
  // s remains, and only the second is copied.
  for (; until_next_picture_ <= 0; until_next_picture_ += decoder_->SecondsPerPicture()) {
    if (decoder_->Next()) continue;
    ended = true;
    if (!loop) break;
    decoder_->Rewind();
    decoder_->Next();
  }
  decoder_->CopyTo(*texture_);
  // Stop comes before the signal, or it would undo a Play called by a handler.
  if (ended && !loop) Stop();
  if (ended) finished(*this);
}

}  // namespace tide
