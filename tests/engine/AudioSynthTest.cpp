// Synthesised clips (length, pitch, sweep, determinism, clipping, notes out of range) and an audio
// source's voices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "tests/support/TestHost.h"

namespace {
using Synth::Note;
using Synth::Wave;

// Checks clips mixed from lists of notes by measuring their sample buffers, then checks how a
// source plays such clips as voices. Pitch is read by counting neighbouring samples in the
// half-open range whose signs differ, with zero taken as positive, so the range must lie inside
// the buffer. Expected lengths follow from the notes' start and length in seconds times the sample
// rate. The voice test steps a host through time and compares the voices left with the lengths of
// the clips it started.
int SignChanges(const std::vector<int16_t>& samples, size_t from, size_t to) {
  int changes = 0;
  for (size_t i = from + 1; i < to; ++i) changes += (samples[i - 1] < 0) != (samples[i] < 0);
  return changes;
}

TEST(AudioSynthTest, ToneHasItsLengthAndPitch) {
  struct Case {
    Wave wave;
    float hz;
  };
  for (const Case c : {Case{Wave::Sine, 440.0f}, Case{Wave::Triangle, 1000.0f}, Case{Wave::Square, 250.0f}}) {
    SCOPED_TRACE(c.hz);
    // Start and end pitch are equal, so the tone is steady. At 440 Hz half a second holds 220
    // cycles with two sign changes each, which is why the count below can be compared with the
    // frequency itself.
    const Note note{c.wave, 0.0f, 1.0f, c.hz, c.hz, 0.5f};
    const ClipHandle clip = Synth::Build("Tone", std::span(&note, 1));
    EXPECT_EQ(clip->name, "Tone");
    EXPECT_EQ(clip->samples().size(), static_cast<size_t>(Synth::sampleRate));
    EXPECT_DOUBLE_EQ(clip->length(), 1.0);
    // Two sign changes per cycle over the first half second, where the fade has not silenced it.
    EXPECT_NEAR(SignChanges(clip->samples(), 0, Synth::sampleRate / 2), c.hz, 3.0);
  }
}

TEST(AudioSynthTest, SweepRisesNotesAreMixedAtTheirOffsetsAndLoudnessIsClipped) {
  const Note sweep{Wave::Sine, 0.0f, 1.0f, 200.0f, 1600.0f, 0.5f};
  const ClipHandle rising = Synth::Build("Sweep", std::span(&sweep, 1));
  const size_t quarter = Synth::sampleRate / 4;
  // With a linear rise the pitch would average about 375 Hz in the first quarter and 1075 Hz in
  // the third, so a factor of two leaves room to spare.
  EXPECT_GT(SignChanges(rising->samples(), 2 * quarter, 3 * quarter), 2 * SignChanges(rising->samples(), 0, quarter));

  // The two identical full-loudness squares add up to twice the sample range, which forces
  // clipping. The sine starts at 0.5 s, leaving a gap after the squares end at 0.2 s.
  const Note loud[] = {{Wave::Square, 0.0f, 0.2f, 300.0f, 300.0f, 1.0f}, {Wave::Square, 0.0f, 0.2f, 300.0f, 300.0f, 1.0f},
                       {Wave::Sine, 0.5f, 0.1f, 500.0f, 500.0f, 0.5f}};
  const ClipHandle mixed = Synth::Build("Mixed", loud);
  // The clip runs to the end of its last note: 0.5 s + 0.1 s = 0.6 s.
  EXPECT_EQ(mixed->samples().size(), static_cast<size_t>(0.6 * Synth::sampleRate));
  EXPECT_EQ(*std::max_element(mixed->samples().begin(), mixed->samples().end()), 32767);
  // From 0.25 s to 0.5 s no note sounds, so each sample must be exactly zero.
  const auto silentGap = std::all_of(mixed->samples().begin() + Synth::sampleRate / 4,
                                     mixed->samples().begin() + Synth::sampleRate / 2, [](int16_t s) { return s == 0; });
  EXPECT_TRUE(silentGap);
}

TEST(AudioSynthTest, NoiseIsTheSameForTheSameNameAndDiffersBetweenNames) {
  const Note burst{Wave::Noise, 0.0f, 0.2f, 3000.0f, 800.0f, 0.8f};
  const ClipHandle a = Synth::Build("Paper", std::span(&burst, 1));
  const ClipHandle b = Synth::Build("Paper", std::span(&burst, 1));
  const ClipHandle c = Synth::Build("Boost", std::span(&burst, 1));
  EXPECT_EQ(a->samples(), b->samples());
  // The notes are the same in both clips, so only the name can account for the difference.
  EXPECT_NE(a->samples(), c->samples());
  EXPECT_GT(*std::max_element(a->samples().begin(), a->samples().end()), 1000);
}

TEST(AudioSynthTest, AClipMadeOnFirstUseMixesOnceWhenFirstAskedAndSoundsTheSameAsOneMadeAtOnce) {
  const std::vector<Note> notes{{Wave::Noise, 0.0f, 0.1f, 3000.0f, 800.0f, 0.8f}, {Wave::Square, 0.05f, 0.1f, 440.0f, 880.0f}};
  const ClipHandle now = Synth::Build("Rustle", notes);
  const ClipHandle later = Synth::BuildOnFirstUse("Rustle", notes);
  EXPECT_EQ(later->name, "Rustle");
  EXPECT_EQ(later->samples(), now->samples());
  EXPECT_DOUBLE_EQ(later->length(), now->length());

  int made = 0;
  // At 100 samples per second the recipe's 50 samples last 0.5 s. The clip is given no length, so
  // length() has to run the recipe, and samples() must then reuse that result for the count to
  // stay at one.
  const AudioClip counted("Counted", 100, AudioClip::Recipe([&made] {
                            ++made;
                            return std::vector<int16_t>(50, 1);
                          }));
  EXPECT_EQ(made, 0) << "nothing is mixed before the samples are asked for";
  EXPECT_DOUBLE_EQ(counted.length(), 0.5);
  EXPECT_EQ(counted.samples().size(), 50u);
  EXPECT_EQ(made, 1);
}

TEST(AudioSynthTest, ANoteBeforeTheStartOrOfNegativeLengthIsAMistakeThatStaysInsideTheClip) {
  struct Case {
    const char* name;
    Note note;
    size_t samples;  // the clip's length where assertions are off
  };
  // An early start moves to 0 and keeps its 0.1 s. A negative length counts as 0, so that clip
  // ends at the note's start, 0.1 s.
  const Case cases[] = {
      {"before the start", {Wave::Sine, -0.05f, 0.1f}, static_cast<size_t>(0.1 * Synth::sampleRate)},
      {"negative length", {Wave::Noise, 0.1f, -0.2f}, static_cast<size_t>(0.1 * Synth::sampleRate)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Where assertions are on, the statement runs in a death test's child process and this handle
    // stays null here, so it is only examined under NDEBUG.
    ClipHandle clip;
    // Builds with assertions stop; the others clamp the note and mix it in bounds.
    EXPECT_DEBUG_DEATH(clip = Synth::Build("Bad", std::span(&c.note, 1)), "");
#ifdef NDEBUG
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples().size(), c.samples);
#endif
  }
}

TEST(AudioSourceTest, OneShotsOverlapUntilTheirClipEndsAndMutedSourcesKeepPlaying) {
  TestHost test;
  const Note shortNote{Wave::Sine, 0.0f, 0.1f};
  const Note longNote{Wave::Sine, 0.0f, 0.5f};
  const ClipHandle shortClip = Synth::Build("Short", std::span(&shortNote, 1));
  const ClipHandle longClip = Synth::Build("Long", std::span(&longNote, 1));
  AudioSource* source = nullptr;
  AudioSource* music = nullptr;
  test.Load([&](Scene& scene) {
    source = &scene.CreateObject("Sound").AddComponent<AudioSource>();
    music = &scene.CreateObject("Music").AddComponent<AudioSource>();
    music->clip = shortClip;
    music->playOnAwake = true;
  });
  test.Step();
  EXPECT_TRUE(music->isPlaying());
  source->mute = true;
  source->PlayOneShot(longClip, 0.5f);
  source->PlayOneShot(shortClip);
  // A null clip adds no voice and uses up no serial: the next real one-shot below gets 3.
  source->PlayOneShot(nullptr);
  ASSERT_EQ(source->voices().size(), 2u);
  EXPECT_EQ(source->voices()[0].serial, 1u);
  EXPECT_EQ(source->voices()[1].serial, 2u);
  // The 0.1 s clips have ended by now while the 0.5 s one goes on, although its source is muted.
  test.StepSeconds(0.2);
  ASSERT_EQ(source->voices().size(), 1u);
  EXPECT_EQ(source->voices()[0].clip, longClip);
  EXPECT_FALSE(music->isPlaying()) << "a clip that does not loop ends";
  // That makes 0.55 s in all, just past the long clip's end.
  test.StepSeconds(0.35);
  EXPECT_TRUE(source->voices().empty());
  source->PlayOneShot(shortClip);
  ASSERT_EQ(source->voices().size(), 1u);
  EXPECT_EQ(source->voices()[0].serial, 3u) << "serials go on counting after the voices ended";

  music->loop = true;
  music->Play();
  // Ten times the clip's length, so only looping can keep it playing.
  test.StepSeconds(1.0);
  EXPECT_TRUE(music->isPlaying());
}

}  // namespace
