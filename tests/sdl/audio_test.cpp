// Sound through the mixer on SDL's dummy device: free channels, the music channel, and disposal.
#include "engine/sdl/audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace eng::sdl {
namespace {

namespace fs = std::filesystem;

/// A mono 16-bit WAV file of a second's quiet tone.
void writeWav(const fs::path& file) {
    const std::uint32_t rate = 22050, samples = rate;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 25 % 2) ? 800 : -800));
}

TEST(SdlAudio, PlaysEffectsOnFreeChannelsAndMusicOnItsOwn) {
    std::string pattern = (fs::temp_directory_path() / "dravik-audio-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    const fs::path folder = pattern;
    writeWav(folder / "tone.wav");

    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that every machine has
    std::unique_ptr<Audio> audio = openAudio(folder);
    ASSERT_TRUE(audio);
    ASSERT_TRUE(dynamic_cast<SdlAudio*>(audio.get())) << "the dummy device should open";

    EXPECT_EQ(audio->loadSound("missing.wav"), 0);
    EXPECT_EQ(audio->play(0), 0);
    const Audio::Sound tone = audio->loadSound("tone.wav");
    const Audio::Sound song = audio->loadStream((folder / "tone.wav").string());
    ASSERT_NE(tone, 0);
    ASSERT_NE(song, 0);
    ASSERT_NE(song, tone);

    // Two effects at once take two channels, neither the reserved 0 nor the music's 1.
    const int first = audio->play(tone);
    const int second = audio->play(tone);
    EXPECT_GE(first, 2);
    EXPECT_GE(second, 2);
    EXPECT_NE(first, second);
    EXPECT_EQ(audio->play(tone, 7), 7);
    EXPECT_EQ(audio->play(tone, 99), 0);

    EXPECT_EQ(audio->play(song, Audio::musicChannel, -1), Audio::musicChannel);
    audio->setVolume(Audio::musicChannel, 0.5f);
    audio->setVolume(0, 0.25f);
    audio->setMasterVolume(0.5f);
    audio->stop(Audio::musicChannel);
    audio->stop(0);

    audio->dispose(tone);
    EXPECT_EQ(audio->play(tone), 0);
    audio->dispose(song);
    EXPECT_EQ(audio->play(song, Audio::musicChannel), 0);
    audio.reset();

    // The device closes with its owner and opens again.
    EXPECT_TRUE(dynamic_cast<SdlAudio*>(openAudio(folder).get()));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace eng::sdl
