// Sound through SDL2_mixer. The game has one music clip, "bgSound"; with no
// artwork it is a short soft chord made in memory, looped without a seam. No
// audio device is not an error: the game logs it once and plays silently.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/services.h"

struct _Mix_Music;

namespace desk {

class MixerSound : public rt::Sound {
 public:
  MixerSound();
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  void playMusicLoop(const std::string& clip) override;
  void stopAll() override;

  bool hasDevice() const { return open_; }
  bool playing() const;

  // The music as a WAV file's bytes (mono, 16 bit, seamless when looped).
  static std::vector<uint8_t> musicWav();

 private:
  bool open_ = false;
  std::vector<uint8_t> wav_;  // read by the mixer while the music plays
  _Mix_Music* music_ = nullptr;
};

}  // namespace desk
