// Sound effects by name over a source: first match wins, no match plays nothing, a muted source
// still plays (silently), the switches flip the record they were given, and a scene without saved
// state has no switches.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "game/data/DataManager.h"
#include "game/data/Database.h"
#include "game/shell/SoundManager.h"
#include "tests/support/TestHost.h"

namespace {

ClipHandle Clip(const char* name) {
  const Synth::Note note{Synth::Wave::Sine, 0.0f, 0.2f};
  return Synth::Build(name, std::span(&note, 1));
}

TEST(SoundManagerTest, PlaysTheFirstClipOfThatNameOnTheSoundSource) {
  TestHost test;
  SoundSetting saved{.sound = true, .music = false};
  SoundManager* manager = nullptr;
  AudioSource* sound = nullptr;
  AudioSource* music = nullptr;
  test.Load([&](Scene& scene) {
    GameObject& root = scene.CreateObject("SoundManager");
    music = &scene.CreateObject("Music", &root).AddComponent<AudioSource>();
    sound = &scene.CreateObject("Sound", &root).AddComponent<AudioSource>();
    manager = &root.AddComponent<SoundManager>();
    manager->soundSetting = &saved;
    manager->musicSource = music;
    manager->soundSource = sound;
    const ClipHandle first = Clip("Cash");
    manager->soundtrack = {{0.3f, first}, {0.9f, Clip("Cash")}, {1.0f, Clip("Upgrade")}};
  });
  test.Step();
  EXPECT_TRUE(sound->mute);
  EXPECT_FALSE(music->mute);

  manager->Play("Cash");
  manager->Play("Nothing");
  manager->Play("Cash");
  ASSERT_EQ(sound->voices().size(), 2u) << "overlapping, and nothing for an unknown name";
  for (const auto& voice : sound->voices()) {
    EXPECT_EQ(voice.clip, manager->soundtrack[0].clip);
    EXPECT_EQ(voice.volumeScale, 0.3f);
  }

  manager->SoundChange();
  manager->MusicChange();
  EXPECT_FALSE(saved.sound);
  EXPECT_TRUE(saved.music);
  EXPECT_FALSE(sound->mute);
  EXPECT_TRUE(music->mute);
}

TEST(SoundManagerTest, WithoutSavedStateEffectsPlayAndFlippingASwitchIsAMistake) {
  TestHost test;
  SoundManager* manager = nullptr;
  AudioSource* sound = nullptr;
  test.Load([&](Scene& scene) {
    GameObject& root = scene.CreateObject("SoundManager");
    sound = &scene.CreateObject("Sound", &root).AddComponent<AudioSource>();
    manager = &root.AddComponent<SoundManager>();
    manager->soundSource = sound;
    manager->soundtrack = {{1.0f, Clip("Cash")}};
  });
  test.Step();
  EXPECT_FALSE(sound->mute);
  manager->Play("Cash");
  EXPECT_EQ(sound->voices().size(), 1u);
  // Builds with assertions stop; the others leave the source as it was.
  EXPECT_DEBUG_DEATH(manager->SoundChange(), "saved state");
  EXPECT_FALSE(sound->mute);
  EXPECT_EQ(test.scene().FindObjectOfType<DataManager>(), nullptr) << "no save is made up";
}

}  // namespace
