// Sound through SDL_mixer: effects on free mixer channels, music streamed on the reserved channel 1.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace eng::sdl {

/// Plays through an open SDL_mixer device. The game's channel numbers are the mixer's: 0 asks for
/// any free effect channel, 1 is the music, and effects never pick 0 or 1 by themselves.
class SdlAudio : public Audio {
  public:
    /// Takes over an open mixer device and closes it at the end. A file name that is not an
    /// absolute path is a file in `assets`.
    explicit SdlAudio(std::filesystem::path assets);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    Sound loadSound(const std::string& file) override;
    Sound loadStream(const std::string& file) override;
    int play(Sound sound, int channel = 0, int loops = 0) override;
    /// Channel 0 sets every channel, the music's included.
    void setVolume(int channel, float volume) override;
    void setMasterVolume(float volume) override;
    /// Channel 0 stops every channel, the music's included.
    void stop(int channel) override;
    void dispose(Sound sound) override;

    static constexpr int mixerChannels = 16;

  private:
    std::filesystem::path resolve(const std::string& file) const;
    void applyVolume(int channel);

    std::filesystem::path assets_;
    std::map<Sound, Mix_Chunk*> chunks_;
    std::map<Sound, _Mix_Music*> music_;
    Sound last_ = 0;
    float master_ = 1;
    std::array<float, mixerChannels> volumes_;
};

/// Opens the default sound device; with none, says so in one line and plays nothing.
std::unique_ptr<Audio> openAudio(const std::filesystem::path& assets = {});

}  // namespace eng::sdl
