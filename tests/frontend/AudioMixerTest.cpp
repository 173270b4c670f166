// Mixing the scene's audio sources: one-shots, the looping clip, volume and mute.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "tests/support/TestHost.h"
#include "engine/audio/AudioSource.h"
#include "frontend/AudioMixer.h"

namespace {

// A clip of `count` samples at half of full scale.
ClipHandle Constant(const char* name, size_t count) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = 100;
  clip->SetSamples(std::vector<int16_t>(count, 16384));
  return clip;
}

class AudioMixerTest : public testing::Test {
 protected:
  AudioMixerTest() {
    test.delta = 0.0;  // the sources' clocks stand still, so nothing starts late
    test.Load([this](Scene& scene) { source = &scene.CreateObject("Sound").AddComponent<AudioSource>(); });
    test.Step();
  }
  std::vector<float> Mix(size_t count) {
    std::vector<float> out(count, 0.0f);
    mixer.Mix(out.data(), count);
    return out;
  }

  TestHost test;
  AudioSource* source = nullptr;
  AudioMixer mixer{100};
};

TEST_F(AudioMixerTest, AOneShotPlaysOnceAtTheSourcesVolume) {
  source->volume = 0.5f;
  source->PlayOneShot(Constant("ping", 3), 0.5f);
  mixer.Sync(test.scene());
  mixer.Sync(test.scene());  // looking again does not start it twice
  EXPECT_EQ(Mix(5), (std::vector<float>{0.125f, 0.125f, 0.125f, 0.0f, 0.0f}));
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(AudioMixerTest, TheClipLoopsWhileTheSourceLoopsAndStopsWithIt) {
  source->clip = Constant("music", 2);
  source->loop = true;
  source->Play();
  mixer.Sync(test.scene());
  EXPECT_EQ(Mix(5), std::vector<float>(5, 0.5f));
  source->Stop();
  mixer.Sync(test.scene());
  EXPECT_EQ(Mix(2), std::vector<float>(2, 0.0f));
}

TEST_F(AudioMixerTest, AClipThatEndedIsNotStartedAgainWhileTheSourceStillSaysPlaying) {
  source->clip = Constant("jingle", 2);
  source->Play();
  mixer.Sync(test.scene());
  Mix(4);
  mixer.Sync(test.scene());  // the source's own clock has not seen the end yet
  EXPECT_EQ(Mix(2), std::vector<float>(2, 0.0f));
}

TEST_F(AudioMixerTest, MuteSilencesAtOnceAndUnmutingBringsBackTheRest) {
  source->PlayOneShot(Constant("long", 6));
  mixer.Sync(test.scene());
  EXPECT_EQ(Mix(2), std::vector<float>(2, 0.5f));
  source->mute = true;
  mixer.Sync(test.scene());
  EXPECT_EQ(Mix(2), std::vector<float>(2, 0.0f));
  source->mute = false;
  mixer.Sync(test.scene());
  EXPECT_EQ(Mix(3), (std::vector<float>{0.5f, 0.5f, 0.0f}));
}

TEST_F(AudioMixerTest, ASourceThatLeavesTheSceneFallsSilentAndTheMixIsClipped) {
  for (int i = 0; i < 3; ++i) source->PlayOneShot(Constant("loud", 4));
  mixer.Sync(test.scene());
  EXPECT_EQ(Mix(1), std::vector<float>(1, 1.0f));  // three halves, clipped to full scale
  source->gameObject().SetActive(false);
  mixer.Sync(test.scene());
  EXPECT_EQ(mixer.voiceCount(), 0u);
  EXPECT_EQ(Mix(1), std::vector<float>(1, 0.0f));
}

}  // namespace
