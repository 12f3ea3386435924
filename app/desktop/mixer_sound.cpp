/*
 * Synthesises the game's one piece of music as a WAV in memory and loops it through SDL_mixer. The
 * constructor opens the audio and loads the music; if either fails the object stays usable and
 * playing does nothing. The mixer reads the samples from wav_ while it plays, so that buffer must
 * stay unchanged until the music is freed.
 */
#include "app/desktop/mixer_sound.h"

#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "runtime/log.h"

namespace desk {

namespace {

constexpr int kRate = 22050;
constexpr int kSeconds = 4;

void put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

// A quiet A minor chord with a slow swell. Every partial completes whole
// cycles in the loop's length, so the loop joins without a click.
std::vector<uint8_t> MixerSound::musicWav() {
  const uint32_t samples = kRate * kSeconds;
  std::vector<uint8_t> wav;
  wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes: 88200 samples make 176400 data bytes, plus 36
  // of remaining header.
  put(wav, 36 + samples * 2, 4);
  wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put(wav, 16, 4);
  put(wav, 1, 2);  // PCM
  put(wav, 1, 2);  // mono
  put(wav, kRate, 4);
  put(wav, kRate * 2, 4);
  put(wav, 2, 2);
  put(wav, 16, 2);
  wav.insert(wav.end(), {'d', 'a', 't', 'a'});
  put(wav, samples * 2, 4);
  // Over 4 seconds these make 880, 1046 and 1319 cycles, and the swell makes one. A new length or
  // pitch must keep such products whole.
  const double partials[3] = {220.0, 261.5, 329.75};  // whole cycles in 4 s
  for (uint32_t i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double swell = 0.6 + 0.4 * std::sin(2 * M_PI * 0.25 * t);
    double v = 0;
    for (double f : partials) v += std::sin(2 * M_PI * f * t);
    // The mean of three sines and the swell both stay within 1, so samples never pass 2400 either
    // way and fit 16 bits.
    const auto s = static_cast<int16_t>(std::lround(v / 3 * swell * 2400));
    put(wav, static_cast<uint16_t>(s), 2);
  }
  return wav;
}

MixerSound::MixerSound() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    rt::log(std::string("sound: no audio (") + SDL_GetError() + "): the game plays silently");
    return;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 2048) != 0) {
    rt::log(std::string("sound: no audio device (") + Mix_GetError() + "): the game plays silently");
    // Undoes the successful start above; open_ stays false, so the destructor will not release it
    // again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  wav_ = musicWav();
  // The memory stream does not copy the bytes. The final 1 hands the stream to the mixer to close.
  // A failed load leaves the device open, so the destructor still closes it.
  music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(wav_.data(), static_cast<int>(wav_.size())), 1);
  if (!music_) rt::log(std::string("sound: the music cannot be loaded: ") + Mix_GetError());
}

MixerSound::~MixerSound() {
  if (!open_) return;
  // Playback stops and the music is freed while the mixer is still open; wav_ is destroyed only
  // after this body ends.
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSound::playMusicLoop(const std::string& clip) {
  if (clip != "bgSound") {
    rt::log("sound: no clip named \"" + clip + "\"");
    return;
  }
  if (!open_ || !music_) return;
  // The -1 repeats the music until it is halted.
  if (Mix_PlayMusic(music_, -1) != 0) rt::log(std::string("sound: the music does not play: ") + Mix_GetError());
}

void MixerSound::stopAll() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
}

bool MixerSound::playing() const { return open_ && Mix_PlayingMusic() != 0; }

}  // namespace desk
