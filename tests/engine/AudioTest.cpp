/*
 * Checks audio playback from AudioSource down to the device, and the reading of clip lengths from
 * WAV and Ogg bytes. Most tests build a Speaker, whose engine steps a fixed clock, so times and
 * ends can be checked to the frame without sound hardware. Small writers produce audio files in
 * memory, which the clip tests decode directly or save to a temporary folder. The last two tests
 * drive MixerAudioDevice with a bare Clock and skip themselves when no sound device opens.
 */
#include "engine/app/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/core/Scene.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Appends the low `bytes` bytes of v, lowest first, as both WAV and Ogg store their numbers:
// Put(b, 22050, 2) appends 0x22, 0x56. `bytes` must not pass 4, since a shift by 32 or more is
// undefined for a 32-bit value.
void Put(std::vector<uint8_t>& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}

/// A PCM WAV file of `frames` sample frames of silence.
std::vector<uint8_t> Wav(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t frames) {
    // A block is one sample for each channel: 2 channels of 16 bits give 4 bytes, so 11025 frames
    // take 44100 bytes.
    uint32_t blockAlign = channels * bits / 8, dataBytes = frames * blockAlign;
    std::vector<uint8_t> b{'R', 'I', 'F', 'F'};
    // The RIFF size counts what follows this field: 4 for "WAVE", 8 + 16 for the format chunk and
    // 8 for the header of the data chunk make 36, then the samples.
    Put(b, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt "))
        b.push_back(uint8_t(c));
    // The format chunk is 16 bytes long: format 1 (PCM), channels, sample rate, bytes per second,
    // block size and bits per sample. The order and widths are fixed by the format.
    Put(b, 16, 4);
    Put(b, 1, 2);
    Put(b, channels, 2);
    Put(b, rate, 4);
    Put(b, rate * blockAlign, 4);
    Put(b, blockAlign, 2);
    Put(b, bits, 2);
    for (char c : std::string("data"))
        b.push_back(uint8_t(c));
    Put(b, dataBytes, 4);
    // 8-bit WAV samples are unsigned with their middle at 128, so silence is 128 there; 16-bit
    // samples are signed and silent at 0.
    b.resize(b.size() + dataBytes, bits == 8 ? 128 : 0);
    return b;
}

/// One Ogg page carrying `packet` (a single segment table entry per 255 bytes).
std::vector<uint8_t> OggPage(int64_t granule, const std::vector<uint8_t>& packet) {
    std::vector<uint8_t> b{'O', 'g', 'g', 'S', 0, 0};
    // The granule position is 64 bits wide and Put takes 32, so the low half goes first, then the
    // high half. A granule of -1 becomes eight 0xFF bytes, which in Ogg means that no packet ends
    // on the page.
    Put(b, uint32_t(granule), 4);
    Put(b, uint32_t(uint64_t(granule) >> 32), 4);
    Put(b, 1, 4); // serial
    Put(b, 0, 4); // sequence
    Put(b, 0, 4); // checksum (not checked)
    // One segment whose length is the packet's size. The packet must stay under 255 bytes: a
    // length of 255 would say that it goes on in another segment, and larger sizes would be cut to
    // one byte.
    b.push_back(1);
    b.push_back(uint8_t(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
    return b;
}

/// The pages of a Vorbis stream that matter for its length: the identification header and a last audio page.
std::vector<uint8_t> Ogg(uint32_t rate, uint8_t channels, int64_t lastGranule) {
    // Packet type 1, the word "vorbis", a 4-byte version of 0 and the channel count; the rate
    // follows. That makes 16 bytes, and the resize fills up to the 30 bytes of an identification
    // header with zeros.
    std::vector<uint8_t> ident{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, channels};
    Put(ident, rate, 4);
    ident.resize(30, 0);
    std::vector<uint8_t> file = OggPage(0, ident);
    // The page with the real granule lies between two pages of -1, so a reader that simply takes
    // the last page of the file gets no length.
    for (auto& page : {OggPage(-1, {0, 0, 0}), OggPage(lastGranule, {0, 0}), OggPage(-1, {0})})
        file.insert(file.end(), page.begin(), page.end());
    return file;
}

void WriteFile(const fs::path& p, const std::vector<uint8_t>& bytes) {
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are on the disk before
    // a test loads them.
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

/// A headless engine with one speaker object; clip lengths are whole frames of the 1/60 s clock.
struct Speaker {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // object and its source are made from this engine's scene.
    Engine engine;
    GameObject* go = engine.GetScene().CreateObject("Speaker");
    AudioSource* source = go->AddComponent<AudioSource>();
    std::shared_ptr<AudioClip> halfSecond = AudioClip::Silence(0.5, "half");
    std::shared_ptr<AudioClip> oneSecond = AudioClip::Silence(1.0, "one");

    Speaker() { source->SetClip(halfSecond); }
};

} // namespace

TEST(Audio, AClipPlaysForItsLengthOnTheEngineClock) {
    Speaker s;
    EXPECT_FALSE(s.source->IsPlaying()) << "a s.source with no clip at awake plays nothing";
    s.source->Play();
    // Half a second is 30 frames of 1/60 s, so frame 29 is the last one on which the clip is still
    // heard.
    s.engine.Run(29);
    EXPECT_TRUE(s.source->IsPlaying());
    EXPECT_NEAR(s.source->Time(), 29 / 60.0, 1e-6);
    s.engine.Run(1);
    EXPECT_FALSE(s.source->IsPlaying()) << "ended after exactly 30 frames of 1/60 s";
    EXPECT_EQ(s.source->Time(), 0);
    EXPECT_EQ(s.engine.Audio().PlayingCount(), 0);
}

TEST(Audio, ALoopKeepsPlayingAndItsTimeWraps) {
    Speaker s;
    s.source->SetLoop(true);
    s.source->Play();
    // 75 frames are 1.25 s: two full rounds of the 0.5 s clip and 0.25 s into the third.
    s.engine.Run(75);
    EXPECT_TRUE(s.source->IsPlaying());
    EXPECT_NEAR(s.source->Time(), 0.25, 1e-6);
}

TEST(Audio, PauseHoldsThePlaceAndPlayRestarts) {
    Speaker s;
    s.source->Play();
    // 12 frames are 0.2 s of the clip's 30 frames. After the pause 18 are left, so the sound is
    // still on after 17 more and over after one more; the 60 paused frames do not enter the sum.
    s.engine.Run(12);
    s.source->Pause();
    EXPECT_FALSE(s.source->IsPlaying());
    EXPECT_TRUE(s.source->IsPaused());
    s.engine.Run(60);
    EXPECT_NEAR(s.source->Time(), 0.2, 1e-6) << "paused time does not count";
    s.source->UnPause();
    s.engine.Run(17);
    EXPECT_TRUE(s.source->IsPlaying());
    s.engine.Run(1);
    EXPECT_FALSE(s.source->IsPlaying());
    s.source->Play();
    s.engine.Run(6);
    s.source->Play();
    EXPECT_NEAR(s.source->Time(), 0, 1e-9) << "Play on a playing s.source starts it over";
}

TEST(Audio, DisablingOrDestroyingSilencesEverythingTheSourcePlays) {
    // Each case silences the source by another road and gets a Speaker of its own, since a
    // destroyed object or component cannot serve the next case.
    struct Case {
        const char* how;
        std::function<void(Speaker&)> silence;
    };
    std::vector<Case> cases{
        {"component disabled", [](Speaker& f) { f.source->SetEnabled(false); }},
        {"object deactivated", [](Speaker& f) { f.go->SetActive(false); }},
        {"parent deactivated",
         [](Speaker& f) {
             GameObject* parent = f.engine.GetScene().CreateObject("Parent");
             f.go->GetTransform().SetParent(&parent->GetTransform());
             parent->SetActive(false);
         }},
        {"object destroyed", [](Speaker& f) { f.go->Destroy(); }},
        {"component destroyed", [](Speaker& f) { f.source->Destroy(); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.how);
        Speaker f;
        f.source->SetClip(f.oneSecond);
        // The looping clip never ends by itself and the one-shot lasts 30 frames, so after the
        // single Step below only the silencing can have brought the count to 0.
        f.source->SetLoop(true);
        f.source->Play();
        f.source->PlayOneShot(f.halfSecond);
        ASSERT_EQ(f.engine.Audio().PlayingCount(), 2);
        c.silence(f);
        f.engine.Step();
        EXPECT_EQ(f.engine.Audio().PlayingCount(), 0);
    }
}

TEST(Audio, PlayOnAwakeStartsOnEveryEnable) {
    Speaker s;
    GameObject* other = s.engine.GetScene().CreateObject("Ambience");
    // Made inactive before the source is added, so that the clip is already set when the source is
    // first enabled. In Speaker the source is enabled first and gets its clip later, which is why
    // it stays quiet.
    other->SetActive(false);
    auto* ambience = other->AddComponent<AudioSource>();
    ambience->SetClip(s.oneSecond);
    other->SetActive(true);
    EXPECT_TRUE(ambience->IsPlaying());
    other->SetActive(false);
    ambience->SetPlayOnAwake(false);
    other->SetActive(true);
    EXPECT_FALSE(ambience->IsPlaying());
    ambience->Play();
    EXPECT_TRUE(ambience->IsPlaying());
}

TEST(Audio, OneShotsPlayBesideTheClipAndEndOnTheirOwn) {
    Speaker s;
    s.source->SetClip(s.oneSecond);
    s.source->Play();
    s.source->PlayOneShot(s.halfSecond, 0.5f);
    s.source->PlayOneShot(s.halfSecond);
    EXPECT_EQ(s.engine.Audio().PlayingCount(), 3);
    // After 30 frames both half-second one-shots are over and the one-second clip is halfway,
    // which leaves one of the three voices.
    s.engine.Run(30);
    EXPECT_EQ(s.engine.Audio().PlayingCount(), 1);
    s.source->Stop();
    s.source->PlayOneShot(s.halfSecond);
    EXPECT_TRUE(s.source->IsPlaying()) << "a one-shot alone makes the s.source busy";
    EXPECT_EQ(s.source->Time(), 0) << "time belongs to the s.source's own clip";
    s.source->Stop();
    EXPECT_FALSE(s.source->IsPlaying()) << "Stop also ends one-shots";
}

TEST(Audio, VolumesMixAndApplyToPlayingSoundsAtOnce) {
    Speaker s;
    struct Case {
        const char* what;
        float volume;
        bool mute, music;
        float listener;
        bool masterMute;
        float effectsBus, musicBus;
        bool musicBusMuted;
        float heard;
    };
    // The heard volume is the source's volume, held to at most 1, times the listener's volume,
    // times the volume of the bus the source is on; a mute on the way makes it 0. For "music bus"
    // that is 0.5 * 1 * 0.5 = 0.25, and the effects bus at 0.4 plays no part.
    const Case cases[] = {
        {"plain", 1, false, false, 1, false, 1, 1, false, 1},
        {"s.source volume", 0.5f, false, false, 1, false, 1, 1, false, 0.5f},
        {"muted s.source", 0.5f, true, false, 1, false, 1, 1, false, 0},
        {"listener volume", 0.5f, false, false, 0.5f, false, 1, 1, false, 0.25f},
        {"master mute", 1, false, false, 1, true, 1, 1, false, 0},
        {"effects bus", 1, false, false, 1, false, 0.4f, 1, false, 0.4f},
        {"music bus leaves effects alone", 1, false, false, 1, false, 1, 0.3f, true, 1},
        {"music bus", 0.5f, false, true, 1, false, 0.4f, 0.5f, false, 0.25f},
        {"music bus muted", 1, false, true, 1, false, 1, 1, true, 0},
        {"volume clamps", 3, false, false, 1, false, 1, 1, false, 1},
    };
    AudioDevice& device = s.engine.Audio();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.source->SetMusic(c.music);
        // Volume and mute still hold the previous case's values; the sound has to start from plain
        // settings so that the changes below are made while it plays.
        s.source->SetVolume(1);
        s.source->SetMute(false);
        s.source->Play();
        // Changed while playing: each must reach the sound at once.
        s.source->SetVolume(c.volume);
        s.source->SetMute(c.mute);
        device.SetListenerVolume(c.listener);
        device.SetMasterMute(c.masterMute);
        device.SetBusVolume(AudioBus::Effects, c.effectsBus);
        device.SetBusVolume(AudioBus::Music, c.musicBus);
        device.SetBusMute(AudioBus::Music, c.musicBusMuted);
        EXPECT_FLOAT_EQ(s.source->EffectiveVolume(), c.heard);
        // The device outlives the loop, and the check after it expects the source's volume alone,
        // so the mix goes back to neutral.
        device.SetListenerVolume(1);
        device.SetMasterMute(false);
        device.SetBusVolume(AudioBus::Effects, 1);
        device.SetBusVolume(AudioBus::Music, 1);
        device.SetBusMute(AudioBus::Music, false);
    }
    s.source->SetVolume(0.8f);
    s.source->SetMute(false);
    // The one-shot's scale of 0.5 is its own: EffectiveVolume goes on reporting 0.8 for the
    // source's clip.
    s.source->PlayOneShot(s.halfSecond, 0.5f);
    s.source->SetMute(true);
    s.source->SetMute(false);
    EXPECT_FLOAT_EQ(s.source->EffectiveVolume(), 0.8f) << "unmute restores the volume";
}

TEST(Audio, AnotherClipStopsTheSourceAndDataCallsPlayAndStop) {
    Speaker s;
    s.source->Play();
    s.source->SetClip(s.halfSecond);
    EXPECT_TRUE(s.source->IsPlaying()) << "the same clip again changes nothing";
    s.source->SetClip(s.oneSecond);
    EXPECT_FALSE(s.source->IsPlaying());
    // SendMessage returns how many receivers took the call; the source is the only component the
    // test added to this object.
    EXPECT_EQ(s.go->SendMessage("Play"), 1);
    EXPECT_TRUE(s.source->IsPlaying());
    s.go->SendMessage("Stop");
    EXPECT_FALSE(s.source->IsPlaying());
}

TEST(Audio, ClipLengthComesFromTheDecodedSamples) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        double seconds;
        int freq, channels;
    };
    // Length is sample frames over rate: 33075 / 22050 = 1.5, 11025 / 44100 = 0.25 and 2000 / 8000
    // = 0.25. For Ogg it is the last real granule over the rate, 96000 / 48000 = 2.
    const Case cases[] = {
        {"22050 Hz mono 16-bit", Wav(22050, 1, 16, 22050 * 3 / 2), 1.5, 22050, 1},
        {"44100 Hz stereo 16-bit", Wav(44100, 2, 16, 11025), 0.25, 44100, 2},
        {"8000 Hz mono 8-bit", Wav(8000, 1, 8, 2000), 0.25, 8000, 1},
        {"ogg vorbis, 48000 Hz stereo", Ogg(48000, 2, 48000 * 2), 2.0, 48000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto clip = AudioClip::FromMemory(c.bytes, "clip", error);
        ASSERT_TRUE(clip) << error;
        EXPECT_NEAR(clip->Length(), c.seconds, 1e-9);
        EXPECT_EQ(clip->Frequency(), c.freq);
        EXPECT_EQ(clip->Channels(), c.channels);
    }
}

TEST(Audio, ClipsLoadFromDataAndBadFilesAreErrorsNamingThePath) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("vr_audio_" + std::to_string(::getpid()));
    WriteFile(root / "sounds/beep.wav", Wav(22050, 1, 16, 11025));
    // Starts like a WAV file but holds no complete chunk, so it gets past a look at the first
    // bytes and has to fail later.
    WriteFile(root / "sounds/noise.wav", {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'W', 'A', 'V', 'E', 9, 9});
    WriteFile(root / "sounds/text.ogg", {'h', 'e', 'l', 'l', 'o'});
    {
        EngineOptions options;
        options.assetRoots = {root.string()};
        Engine engine(options);
        LoadErrors errors;
        GameObject* go = engine.Templates().InstantiateJson(
            R"({"name": "Bell", "components": [{"type": "AudioSource", "clip": "sounds/beep.wav", "volume": 0.5}]})",
            "bell.json", nullptr, errors);
        ASSERT_TRUE(go) << errors.Joined();
        auto* source = go->GetComponent<AudioSource>();
        ASSERT_TRUE(source && source->Clip());
        EXPECT_NEAR(source->Clip()->Length(), 0.5, 1e-9);
        EXPECT_EQ(source->Clip()->Name(), "sounds/beep.wav");
        EXPECT_TRUE(source->IsPlaying()) << "plays on awake";
        EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.5f);

        for (const char* path : {"sounds/missing.wav", "sounds/noise.wav", "sounds/text.ogg"}) {
            SCOPED_TRACE(path);
            std::string error;
            EXPECT_FALSE(engine.GetResources().Load<AudioClip>(path, &error));
            EXPECT_NE(error.find(path), std::string::npos) << error;
        }
        LoadErrors bad;
        // A clip that does not load fails the whole template: no object comes back, and the path
        // reaches the caller through the collected errors.
        EXPECT_FALSE(engine.Templates().InstantiateJson(
            R"({"name": "Bell", "components": [{"type": "AudioSource", "clip": "sounds/missing.wav"}]})",
            "bell.json", nullptr, bad));
        EXPECT_NE(bad.Joined().find("sounds/missing.wav"), std::string::npos) << bad.Joined();
    }
    fs::remove_all(root);
}

TEST(Audio, TheSoundKitLoadsAndItsMusicLoops) {
    Engine engine;
    struct Case {
        const char* path;
        double minSeconds, maxSeconds;
    };
    // Lengths are given as ranges, so a sound can be replaced by a somewhat longer or shorter one
    // without touching the test.
    const Case cases[] = {
        {"sounds/tap.wav", 0.02, 0.5},
        {"sounds/pick_item.wav", 0.05, 1},
        {"sounds/item_to_inventory.wav", 0.05, 1},
        {"sounds/door_slide.wav", 0.3, 2},
        {"sounds/exit_open.wav", 0.3, 2.5},
        {"sounds/success.wav", 0.5, 3},
        {"sounds/wrong.wav", 0.1, 1},
        {"sounds/keypad_beep.wav", 0.02, 0.5},
        {"sounds/music_menu.wav", 8, 16},
        {"sounds/music_room.wav", 8, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        auto clip = engine.GetResources().Load<AudioClip>(c.path, &error);
        ASSERT_TRUE(clip) << error;
        EXPECT_GE(clip->Length(), c.minSeconds);
        EXPECT_LE(clip->Length(), c.maxSeconds);
    }
}

TEST(Audio, TheMixerPlaysManySoundsAtOnceAndKeepsMusicApart) {
    // SDL's dummy driver needs no sound hardware. The last argument 0 keeps a driver that is
    // already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Clock clock;
    std::string error;
    auto mixer = MixerAudioDevice::Open(clock, error);
    if (!mixer) GTEST_SKIP() << "no sound device here: " << error;
    auto clip = AudioClip::Silence(5);
    std::vector<VoiceId> effects;
    for (int i = 0; i < 20; ++i)
        effects.push_back(mixer->Play(clip, {}));
    VoiceSettings music;
    music.bus = AudioBus::Music;
    music.loop = true;
    VoiceId song = mixer->Play(clip, music);
    for (VoiceId v : effects)
        EXPECT_TRUE(mixer->IsPlaying(v));
    EXPECT_TRUE(mixer->IsPlaying(song));
    mixer->SetBusMute(AudioBus::Music, true);
    EXPECT_EQ(mixer->EffectiveVolume(song), 0);
    EXPECT_EQ(mixer->EffectiveVolume(effects[0]), 1);
    mixer->Stop(effects[3]);
    EXPECT_FALSE(mixer->IsPlaying(effects[3]));
    // 20 effects and the song make 21 voices, less the one stopped. The muted song still counts as
    // playing.
    EXPECT_EQ(mixer->PlayingCount(), 20);
    mixer->StopAll();
    EXPECT_EQ(mixer->PlayingCount(), 0);
}

TEST(Audio, SoundsAskedForBeforeTheDeviceOpensKeepTimeThenPlayOnIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Clock clock;
    // Declared before the device, as is the clock, so both are still alive when the device is
    // destroyed; the callback holds a reference to this list.
    std::vector<std::string> failures;
    auto device =
        MixerAudioDevice::OpenInBackground(clock, [&](const std::string& e) { failures.push_back(e); });
    auto blip = AudioClip::Silence(0.05), longClip = AudioClip::Silence(5);
    VoiceId shortOne = device->Play(blip, {});
    std::vector<VoiceId> effects;
    // One long effect for each effect channel, on top of the short one: more than the channels
    // could hold, which is accepted while the device is not open.
    for (int i = 0; i < MixerAudioDevice::kEffectChannels; ++i)
        effects.push_back(device->Play(longClip, {}));
    VoiceSettings music;
    music.bus = AudioBus::Music;
    music.loop = true;
    VoiceId song = device->Play(longClip, music);
    // Not open yet: every voice is kept on the clock, as the null device keeps them.
    EXPECT_FALSE(device->IsOpen());
    EXPECT_TRUE(device->IsPlaying(shortOne));
    // 0.1 s is past the end of the 0.05 s clip but far from the end of the 5 s ones, so the short
    // voice gives up its place before the device opens.
    clock.SkipRealTime(0.1);
    EXPECT_FALSE(device->IsPlaying(shortOne));
    EXPECT_TRUE(device->IsPlaying(song));

    device->Update(); // the first frame is over: the device starts opening
    device->WaitUntilOpen();
    // at(0) relies on a failed opening having reported its reason to the callback.
    if (!device->IsOpen()) GTEST_SKIP() << "no sound device here: " << failures.at(0);
    EXPECT_TRUE(failures.empty());
    device->Update();
    EXPECT_TRUE(device->IsPlaying(song));
    for (VoiceId v : effects)
        EXPECT_TRUE(device->IsPlaying(v));
    // The sounds started before the device opened hold its effect channels now: there is none left.
    EXPECT_EQ(device->Play(longClip, {}), 0u);
    // Stopping one effect frees its channel, so the next Play gets a voice again; 0 is the answer
    // when there is none.
    device->Stop(effects[0]);
    EXPECT_NE(device->Play(longClip, {}), 0u);
}
