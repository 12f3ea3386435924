// The music: a seamless loop made in memory, played through SDL2_mixer when
// there is an audio device and silently skipped when there is none.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "app/desktop/mixer_sound.h"

namespace {

TEST(MixerSound, MusicIsAValidWavThatLoopsWithoutAJump) {
  const auto wav = desk::MixerSound::musicWav();
  ASSERT_GT(wav.size(), 44u);
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  auto sample = [&](size_t i) {
    int16_t s;
    std::memcpy(&s, wav.data() + 44 + 2 * i, 2);
    return s;
  };
  const size_t n = (wav.size() - 44) / 2;
  int peak = 0;
  for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(int(sample(i))));
  EXPECT_GT(peak, 500) << "audible";
  EXPECT_LT(peak, 8000) << "quiet";
  // The step from the last sample back to the first is no larger than a step inside the loop.
  EXPECT_LE(std::abs(sample(0) - sample(n - 1)), 3 * std::abs(sample(1) - sample(0)) + 200);
}

TEST(MixerSound, PlaysWithADeviceAndStaysSilentWithout) {
  struct Case {
    const char* driver;
    bool device;
  } cases[] = {{"dummy", true}, {"no-such-audio-driver", false}};
  for (const auto& c : cases) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, c.driver);
    {
      desk::MixerSound sound;
      EXPECT_EQ(sound.hasDevice(), c.device) << c.driver;
      sound.playMusicLoop("bgSound");
      EXPECT_EQ(sound.playing(), c.device) << c.driver;
      sound.stopAll();
      EXPECT_FALSE(sound.playing());
      sound.playMusicLoop("noSuchClip");
      EXPECT_FALSE(sound.playing());
    }
    SDL_ResetHints();
  }
}

}  // namespace
