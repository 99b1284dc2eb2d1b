/*
 * Hands the music channel back and forth between two streamed pieces. The raidMusic flag on the
 * stage records which of them has it, so a repeated start or restore returns early. Both calls
 * also return early, with the flag unchanged, while music or sound is off.
 */
#include "game/turn/screens/music.h"

#include "engine/engine.h"

namespace dm::turn {
namespace {

bool soundOn(const ui::Stage& stage) {
    return stage.game.keep.musicOn && stage.game.keep.allSound;
}

/// Stops what plays on the music channel, frees it and loops the other piece there.
void swap(ui::Stage& stage, eng::Audio::Sound& playing, eng::Audio::Sound& next, const char* file,
          float volume) {
    eng::Audio& audio = eng::engine().audio();
    // The channel is stopped before its stream is freed, so that it does not play from a disposed
    // sound.
    audio.stop(stage.sounds.musicChannel);
    if (playing) audio.dispose(playing);
    playing = 0;
    next = audio.loadStream(eng::engine().asset(file));
    const int channel = audio.play(next, eng::Audio::musicChannel, -1);
    // A result of 0 or less keeps the previous channel number.
    if (channel > 0) stage.sounds.musicChannel = channel;
    audio.setVolume(eng::Audio::musicChannel, volume);
}

}  // namespace

void startChallengeMusic(ui::Stage& stage) {
    if (stage.sounds.raidMusic || !soundOn(stage)) return;
    swap(stage, stage.sounds.contemplative, stage.sounds.sumpthinsUp, challengeMusic, challengeVolume);
    stage.sounds.raidMusic = true;
}

void restoreMapMusic(ui::Stage& stage) {
    if (!stage.sounds.raidMusic || !soundOn(stage)) return;
    swap(stage, stage.sounds.sumpthinsUp, stage.sounds.contemplative, mapMusic, mapVolume);
    stage.sounds.raidMusic = false;
}

}  // namespace dm::turn
