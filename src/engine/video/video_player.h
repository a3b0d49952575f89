#pragma once

#include <sigc++/signal.h>

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace tide {

class TheoraDecoder;

// Plays a silent Ogg Theora file into a texture. Time stands still while the object is hidden.
class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  // The path of the file; read by Prepare.
  std::string clip;
  bool loop = false;

  // In the frame after Prepare, once the texture holds the first picture.
  sigc::signal<void(VideoPlayer&)> prepared;
  // Each time the clip has played to its end.
  sigc::signal<void(VideoPlayer&)> finished;

  // Stops, and opens `clip`. A file that cannot be played gives a warning and is never prepared.
  void Prepare();
  bool IsPrepared() const { return decoder_ != nullptr; }
  // Prepares first if need be.
  void Play();
  void Pause() { playing_ = false; }
  // The next Play starts from the beginning. The texture keeps its picture.
  void Stop();
  bool IsPlaying() const { return playing_; }

  // Null until first prepared. The same texture serves every clip of the same size.
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

 private:
  void OnFrame() override;

  void Open();
  void Advance();

  std::unique_ptr<TheoraDecoder> decoder_;
  std::shared_ptr<Texture> texture_;
  float until_next_picture_ = 0;
  bool preparing_ = false;
  bool playing_ = false;
};

}  // namespace tide
