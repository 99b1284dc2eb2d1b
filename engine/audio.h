// Sound effects on free channels and looping music on the reserved channel 1.
#pragma once

#include <string>

namespace eng {

class Audio {
  public:
    using Sound = int;  // 0: nothing loaded
    static constexpr int musicChannel = 1;

    virtual ~Audio() = default;
    /// A short effect, decoded once.
    virtual Sound loadSound(const std::string& file) = 0;
    /// A piece of music, streamed from its file.
    virtual Sound loadStream(const std::string& file) = 0;
    /// Plays on a channel (0: any free one; 1: the music channel); loops -1 is without end.
    /// Returns the channel used, or 0 when it could not play.
    virtual int play(Sound sound, int channel = 0, int loops = 0) = 0;
    virtual void setVolume(int channel, float volume) = 0;  // 0 to 1
    virtual void setMasterVolume(float volume) = 0;
    virtual void stop(int channel) = 0;
    virtual void dispose(Sound sound) = 0;
};

/// Plays nothing: no sound device, or a test.
class SilentAudio : public Audio {
  public:
    Sound loadSound(const std::string&) override { return ++last_; }
    Sound loadStream(const std::string&) override { return ++last_; }
    int play(Sound, int channel, int) override { return channel == 0 ? 2 : channel; }
    void setVolume(int, float) override {}
    void setMasterVolume(float) override {}
    void stop(int) override {}
    void dispose(Sound) override {}

  private:
    Sound last_ = 0;
};

}  // namespace eng
