/*
 * Tests the sound player: a fixed pool of sources for effects, a queue for delayed sounds, and one
 * separate source for music. Most tests build a small scene from a template and drive it frame by
 * frame, 60 frames to the second, so a delay in seconds turns into an exact number of frames. The
 * last test loads the main scene to check how the player is wired there. Sounds still playing
 * occupy their sources, so the order of requests decides which source a test looks at.
 */
#include "engine/app/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/data/Template.h"
#include "engine/effects/EffectSequence.h"
#include "game/GameTypes.h"
#include "game/audio/AnimationPlaySound.h"
#include "game/audio/AudioManager.h"
#include "game/shell/GameManager.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace vr {
namespace {

// The player sits beside its music source and finds it by the object's name. That source does not
// play on awake, so the count of playing sources starts at 0.
const char* kSpeakers = R"({
  "name": "Speakers",
  "children": [
    { "name": "Sound", "components": [
        { "type": "AudioSource", "music": true, "loop": true, "playOnAwake": false },
        { "type": "AudioManager", "_musicAudioSource": "Sound", "tapSound": "sounds/tap.wav",
          "achievementSound": "sounds/success.wav" } ] },
    { "name": "Animated", "components": [
        { "type": "AnimationPlaySound", "sound00": "sounds/tap.wav", "sound01": "sounds/wrong.wav",
          "sound02": "sounds/door_slide.wav" } ] },
    { "name": "Feedback", "components": [
        { "type": "EffectSequence", "steps": [
            { "kind": "AudioManagerPlaySoundFeedbacks", "_sound": "sounds/wrong.wav", "delay": 0.1 } ] } ] }
  ]
})";

/// A small scene with one sound player and its music source; clips are silent and whole seconds long.
struct GameAudio : ::testing::Test {
    eng::Engine engine;
    eng::GameObject* root = nullptr;
    AudioManager* audio = nullptr;
    eng::AudioSource* music = nullptr;
    std::shared_ptr<eng::AudioClip> clipA = eng::AudioClip::Silence(1.0, "a");
    std::shared_ptr<eng::AudioClip> clipB = eng::AudioClip::Silence(1.0, "b");

    void SetUp() override {
        // The template names its components as text, so the types must be registered before it is
        // built.
        RegisterGameTypes(eng::Registry::Instance());
        eng::LoadErrors errors;
        root = engine.Templates().InstantiateJson(kSpeakers, "speakers-test.json", nullptr, errors);
        ASSERT_NE(root, nullptr) << errors.Joined();
        // The instance and the music source are looked up after one frame, when the new objects
        // have started.
        engine.Step();
        audio = AudioManager::Instance();
        ASSERT_NE(audio, nullptr);
        music = audio->MusicAudioSource();
        ASSERT_NE(music, nullptr);
    }

    // Counts all sources of the engine, the music included, not just those of the pool.
    int Playing() { return engine.Audio().PlayingCount(); }
    eng::AudioSource* Source(int i) { return audio->Sources()[size_t(i)].Get(); }
    // Compares pointers: it has to be the very same clip, and another silence of equal length does
    // not match.
    bool Plays(int i, const std::shared_ptr<eng::AudioClip>& clip) {
        return Source(i)->IsPlaying() && Source(i)->Clip() == clip;
    }
};

TEST_F(GameAudio, PoolIsFifteenNamedChildSourcesAndTheSixteenthSoundIsDropped) {
    for (int i = 0; i < AudioManager::SOURCE_COUNT; ++i) {
        ASSERT_NE(Source(i), nullptr);
        EXPECT_EQ(Source(i)->GetGameObject().Name(), "Source" + std::to_string(i));
        EXPECT_EQ(Source(i)->GetTransform().Parent(), &audio->GetTransform());
    }
    // The first loop fills all the sources, so clip B finds none free. It must neither cut off a
    // playing sound nor be kept for later.
    for (int i = 0; i < AudioManager::SOURCE_COUNT; ++i)
        audio->PlaySound(clipA);
    audio->PlaySound(clipB);
    EXPECT_EQ(Playing(), AudioManager::SOURCE_COUNT);
    for (int i = 0; i < AudioManager::SOURCE_COUNT; ++i)
        EXPECT_TRUE(Plays(i, clipA)) << i;

    // 70 frames are about 1.17 s, longer than the clips of 1 s.
    engine.Run(70); // every clip has ended: the pool is free again, scanned from the first source
    EXPECT_EQ(Playing(), 0);
    audio->PlaySound(clipB);
    EXPECT_TRUE(Plays(0, clipB));
    EXPECT_FALSE(Source(1)->IsPlaying());
}

// Tries each way to make an effect sound: direct, delayed, tap, achievement and animation event.
// The 20 frames go well past the 0.1 s delay, and the empty queue shows that the delayed sound was
// not just put off.
TEST_F(GameAudio, SoundOffSilencesEveryEffectButNotTheMusic) {
    audio->SetSoundEnabled(false);
    audio->PlaySound(clipA);
    audio->PlaySound(clipA, 0.1f);
    audio->PlayTapSound();
    audio->PlayAchievementSound();
    root->GetTransform().Find("Animated")->GetGameObject().SendMessage("PlaySound00");
    engine.Run(20);
    EXPECT_EQ(Playing(), 0);
    EXPECT_TRUE(audio->sounds.empty());

    audio->PlayBackgroundMusic(clipA);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip(), clipA);
    EXPECT_EQ(Playing(), 1);
}

TEST_F(GameAudio, TapAndAchievementSounds) {
    audio->PlayTapSound();
    EXPECT_TRUE(Plays(0, audio->tapSound));

    // Counted beforehand, because the achievement sound adds an object of its own and removes it
    // at its end.
    size_t objects = engine.GetScene().ObjectCount();
    audio->PlayAchievementSound();
    EXPECT_EQ(Playing(), 2);
    EXPECT_EQ(engine.GetScene().ObjectCount(), objects + 1) << "the achievement plays outside the pool";
    EXPECT_FALSE(Source(1)->IsPlaying());
    // The clip's length in frames plus a margin of five, for the source to be destroyed after it
    // has ended.
    engine.Run(int(audio->achievementSound->Length() * 60) + 5);
    EXPECT_EQ(engine.GetScene().ObjectCount(), objects) << "the temporary source goes once it has played";
}

TEST_F(GameAudio, DelayedSoundStartsOnceItsTimeHasPassed) {
    audio->PlaySound(clipA, 0.5f);
    // 0.5 s are 30 frames: still silent after 29, playing after 31.
    engine.Run(29);
    EXPECT_EQ(Playing(), 0);
    engine.Run(2);
    EXPECT_TRUE(Plays(0, clipA));
    EXPECT_TRUE(audio->sounds.empty());
}

TEST_F(GameAudio, DelayedSoundsDueTogetherStartOnConsecutiveFramesInRequestOrder) {
    audio->PlaySound(clipA, 0.2f);
    audio->PlaySound(clipB, 0.2f);
    // 0.2 s are 12 frames, so both are due by now. The loop steps on until the first is heard, at
    // most to frame 40, so the test depends on the order of the starts and not on their exact
    // frame.
    engine.Run(13);
    int frame = 13;
    while (Playing() == 0 && frame++ < 40)
        engine.Step();
    EXPECT_TRUE(Plays(0, clipA));
    EXPECT_EQ(Playing(), 1);
    // The queue starts one sound per frame, so the second follows exactly one frame later, on the
    // next free source.
    engine.Step();
    EXPECT_TRUE(Plays(1, clipB));
}

// The switch is read when the sound is requested, not when it is due. In the first row it is on at
// the request and off later, and the sound plays; the second row is the reverse and stays silent.
TEST_F(GameAudio, DelayedSoundKeepsTheSwitchOfTheMomentItWasRequested) {
    struct Case {
        bool onAtRequest, onWhenDue, plays;
    } cases[] = {{true, false, true}, {false, true, false}, {true, true, true}, {false, false, false}};
    for (const Case& c : cases) {
        // The clip of the case before would still be running and be counted.
        engine.Audio().StopAll();
        audio->SetSoundEnabled(c.onAtRequest);
        audio->PlaySound(clipA, 0.25f);
        audio->SetSoundEnabled(c.onWhenDue);
        // 0.25 s are 15 frames; after 20 the sound has started but is far from its end.
        engine.Run(20);
        EXPECT_EQ(Playing() == 1, c.plays) << c.onAtRequest << " " << c.onWhenDue;
        EXPECT_TRUE(audio->sounds.empty());
    }
}

TEST_F(GameAudio, MusicKeepsAPlayingClipAndSwitchesToAnotherAtOnce) {
    audio->PlayBackgroundMusic(clipA);
    // Half a second in, so that a restart would be visible as a jump back to 0.
    engine.Run(30);
    double into = music->Time();
    EXPECT_GT(into, 0.4);
    // Asking for the clip that already plays must leave its position alone, while another clip
    // starts from its beginning.
    audio->PlayBackgroundMusic(clipA);
    EXPECT_DOUBLE_EQ(music->Time(), into);
    EXPECT_TRUE(music->IsPlaying());

    audio->PlayBackgroundMusic(clipB);
    EXPECT_EQ(music->Clip(), clipB);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_LT(music->Time(), 0.01);
    EXPECT_EQ(Playing(), 1);
}

// The music is silenced through its volume and keeps running, so it goes on from where it has got
// to when the ad is hidden.
TEST_F(GameAudio, FullscreenNotificationsMuteAndUnmuteTheMusic) {
    audio->PlayBackgroundMusic(clipA);
    GameManager::OnFullscreenAdShown.Invoke();
    EXPECT_FLOAT_EQ(music->Volume(), 0);
    EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0);
    EXPECT_TRUE(music->IsPlaying());
    GameManager::OnFullscreenAdHidden.Invoke();
    EXPECT_FLOAT_EQ(music->Volume(), 1);
    EXPECT_GT(music->EffectiveVolume(), 0);
}

TEST_F(GameAudio, DestroyedManagerLeavesTheNotificationsAndTheInstance) {
    // The lists are static and shared beyond this test, so the counts are compared with their
    // values from before.
    size_t shown = GameManager::OnFullscreenAdShown.Count();
    size_t hidden = GameManager::OnFullscreenAdHidden.Count();
    audio->GetGameObject().Destroy();
    engine.Step();
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_EQ(GameManager::OnFullscreenAdShown.Count(), shown - 1);
    EXPECT_EQ(GameManager::OnFullscreenAdHidden.Count(), hidden - 1);
    // Calls the list once more, so a listener left behind would run on the destroyed player.
    GameManager::OnFullscreenAdShown.Invoke();
}

TEST_F(GameAudio, SecondManagerNeitherReplacesTheInstanceNorBuildsAPool) {
    eng::GameObject* other = engine.GetScene().CreateObject("OtherAudio");
    // The slots for sources exist in each player, but on a second one they stay empty and no child
    // objects are made.
    auto* second = other->AddComponent<AudioManager>();
    engine.Step();
    EXPECT_EQ(AudioManager::Instance(), audio);
    EXPECT_TRUE(other->GetTransform().Children().empty());
    for (auto& source : second->Sources())
        EXPECT_FALSE(source);
}

TEST_F(GameAudio, AnimationEventsPlayTheirClipsByName) {
    eng::GameObject& animated = root->GetTransform().Find("Animated")->GetGameObject();
    auto* hooks = animated.GetComponent<AnimationPlaySound>();
    // Holds pointers to the fields, so each method is checked against the clip loaded for it. The
    // index is also the pool slot, as the earlier sounds still hold theirs.
    const std::pair<const char*, std::shared_ptr<eng::AudioClip>*> methods[] = {
        {"PlaySound00", &hooks->sound00}, {"PlaySound01", &hooks->sound01}, {"PlaySound02", &hooks->sound02}};
    for (int i = 0; i < 3; ++i) {
        // The result 1 means that one component answered to the name.
        EXPECT_EQ(animated.SendMessage(methods[i].first), 1);
        EXPECT_TRUE(Plays(i, *methods[i].second)) << methods[i].first;
    }
}

TEST_F(GameAudio, FeedbackStepPlaysThroughThePoolAndHonoursTheSwitch) {
    auto* feedback =
        root->GetTransform().Find("Feedback")->GetGameObject().GetComponent<eng::EffectSequence>();
    for (bool on : {true, false}) {
        engine.Audio().StopAll();
        audio->SetSoundEnabled(on);
        // The step waits 0.1 s, 6 frames, so 12 frames are enough for the sound to start.
        feedback->Play({3, 4, 0}, 0.5f);
        engine.Run(12);
        EXPECT_EQ(Source(0)->IsPlaying(), on);
        EXPECT_EQ(Playing(), on ? 1 : 0);
    }
    // The switch was on in the first pass, and the silent second one has not replaced the clip set
    // then.
    EXPECT_EQ(Source(0)->Clip()->Name(), "sounds/wrong.wav");
}

/// The real main scene: the sound player sits on the game manager and plays music through its source.
class GameAudioScene : public GameFixture {
protected:
    // The music switch is stored as off before the scene reads it. The test then finds the
    // player's music source muted, which shows that the game manager's switch acts on the source
    // the player uses.
    void BeforeScene(eng::Store& store) override {
        store.SetInt(GameManager::MUSIC_KEY, GameManager::AUDIO_STATE_OFF);
    }
};

TEST_F(GameAudioScene, PlayerLivesOnTheGameManagerAndUsesItsMusicSource) {
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(&audio->GetGameObject(), Find("GameManager"));
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(audio->MusicAudioSource(), GameManager::Instance()->musicAudioSource.Get());
    ASSERT_NE(audio->MusicAudioSource(), nullptr);
    EXPECT_TRUE(audio->MusicAudioSource()->Muted()) << "the stored music switch silences this very source";
    EXPECT_NE(audio->tapSound, nullptr);
}

} // namespace
} // namespace vr
