/*
 * Plays sounds through SDL_mixer. openAudio() brings up SDL audio and the mixer, then leaves both
 * to an SdlAudio, whose destructor closes them; if either fails, the caller gets a SilentAudio
 * instead. Loading files a chunk or a music under a new id in one of two maps, and play() and
 * dispose() choose their calls by the map that holds the id. Channel volumes are kept apart from
 * the master volume, and the mixer is given their product.
 */
#include "engine/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng::sdl {
namespace {

/// Mixer channels that effects never take by themselves: 0 stands for "any", 1 is the music's.
constexpr int reservedChannels = 2;

// Input outside 0..1 is clamped first; 0.5 becomes 64 of the mixer's 128.
int mixerVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void complain(const char* kind, const std::filesystem::path& path) {
    // The disk is checked only after a load has failed, to tell an absent file from one the mixer
    // cannot read.
    if (!std::filesystem::exists(path))
        std::fprintf(stderr, "Missing %s: %s\n", kind, path.string().c_str());
    else
        std::fprintf(stderr, "Unreadable %s %s: %s\n", kind, path.string().c_str(), Mix_GetError());
}

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path assets) : assets_(std::move(assets)) {
    volumes_.fill(1.f);
    Mix_AllocateChannels(mixerChannels);
    // Keeps 0 and 1 out of the mixer's own choice when play() passes it -1, which leaves 2 to 15
    // for effects.
    Mix_ReserveChannels(reservedChannels);
    for (int c = 0; c < mixerChannels; ++c) applyVolume(c);
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Chunks and music must be freed before the mixer that plays them is closed.
    for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
    for (auto& [id, music] : music_) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::filesystem::path SdlAudio::resolve(const std::string& file) const {
    const std::filesystem::path given(file);
    return given.is_absolute() || assets_.empty() ? given : assets_ / given;
}

Audio::Sound SdlAudio::loadSound(const std::string& file) {
    const std::filesystem::path path = resolve(file);
    Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
    if (!chunk) {
        complain("sound", path);
        return 0;
    }
    // One counter serves both maps, so an id is in one of them at most. It is raised before use,
    // which leaves 0 to mean failure.
    chunks_[++last_] = chunk;
    return last_;
}

Audio::Sound SdlAudio::loadStream(const std::string& file) {
    const std::filesystem::path path = resolve(file);
    Mix_Music* music = Mix_LoadMUS(path.string().c_str());
    if (!music) {
        complain("music", path);
        return 0;
    }
    music_[++last_] = music;
    return last_;
}

int SdlAudio::play(Sound sound, int channel, int loops) {
    if (channel < 0 || channel >= mixerChannels) return 0;
    if (auto m = music_.find(sound); m != music_.end()) {
        // There is one music stream; the mixer counts plays where the game counts repeats.
        Mix_HaltMusic();
        // loops = 2 means three plays: the music call is given 3, while Mix_PlayChannel below
        // takes the 2 as it is. A negative value repeats without end in both.
        if (Mix_PlayMusic(m->second, loops < 0 ? -1 : loops + 1) != 0) return 0;
        return musicChannel;
    }
    auto c = chunks_.find(sound);
    if (c == chunks_.end()) return 0;
    const int used = Mix_PlayChannel(channel == 0 ? -1 : channel, c->second, loops < 0 ? -1 : loops);
    return used < 0 ? 0 : used;
}

void SdlAudio::applyVolume(int channel) {
    const int v = mixerVolume(volumes_[static_cast<std::size_t>(channel)] * master_);
    Mix_Volume(channel, v);
    // The music stream does not run on a mixer channel, so Mix_Volume alone would leave it
    // unchanged.
    if (channel == musicChannel) Mix_VolumeMusic(v);
}

void SdlAudio::setVolume(int channel, float volume) {
    if (channel < 0 || channel >= mixerChannels) return;
    for (int c = 0; c < mixerChannels; ++c) {
        if (channel != 0 && c != channel) continue;
        volumes_[static_cast<std::size_t>(c)] = std::clamp(volume, 0.f, 1.f);
        applyVolume(c);
    }
}

// volumes_ is left as it was, so raising the master from 0 brings back each channel's own level.
void SdlAudio::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.f, 1.f);
    for (int c = 0; c < mixerChannels; ++c) applyVolume(c);
}

void SdlAudio::stop(int channel) {
    if (channel < 0 || channel >= mixerChannels) return;
    if (channel == 0 || channel == musicChannel) Mix_HaltMusic();
    Mix_HaltChannel(channel == 0 ? -1 : channel);
}

void SdlAudio::dispose(Sound sound) {
    // Freeing stops whatever still plays it.
    if (auto c = chunks_.find(sound); c != chunks_.end()) {
        Mix_FreeChunk(c->second);
        chunks_.erase(c);
    } else if (auto m = music_.find(sound); m != music_.end()) {
        Mix_FreeMusic(m->second);
        music_.erase(m);
    }
}

std::unique_ptr<Audio> openAudio(const std::filesystem::path& assets) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "No sound device (%s): the game runs silent.\n", SDL_GetError());
        return std::make_unique<SilentAudio>();
    }
    Mix_Init(MIX_INIT_MP3);
    // 44100 Hz, stereo, with a buffer of 1024 sample frames, about 23 ms of sound.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "No sound device (%s): the game runs silent.\n", Mix_GetError());
        // The sound system stays up until SDL_Quit at the end: closing it now would wait for its
        // device watcher to wake, up to a tenth of a second before the first frame.
        Mix_Quit();
        return std::make_unique<SilentAudio>();
    }
    return std::make_unique<SdlAudio>(assets);
}

}  // namespace eng::sdl
