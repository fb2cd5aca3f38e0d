#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 20's printer: takes a blank sheet and, once the computer shows the code's file, prints the code once.
class Level20Printer : public eng::Component, public eng::IPointerClickHandler {
public:
    /// How long the sheet takes to show in the paper tray.
    static constexpr float PAPER_FADE_SECONDS = 0.3f;
    /// The lamp: how long it takes to light and to go out, and when it starts to go out.
    static constexpr float LIGHT_FADE_SECONDS = 0.3f;
    static constexpr float LIGHT_OFF_DELAY = 1.1f;
    /// Where the printed sheet comes to rest (local y) and how long it takes to come out.
    static constexpr float PRINTED_Y = -0.186f;
    static constexpr float PRINT_SECONDS = 1;
    /// The screen must be at least this visible for the printer to have something to print.
    static constexpr float MIN_SCREEN_ALPHA = 0.5f;

    eng::Ref<Entity> requiredEntity;
    /// The sheet that comes out with the code on it, hidden until the paper goes in.
    eng::Ref<eng::SpriteRenderer> paperWithNumber;
    /// The computer's screen showing the code's file.
    eng::Ref<eng::SpriteRenderer> screenPassword;
    eng::Ref<eng::SpriteRenderer> light;
    eng::Ref<GameManager> gameManager;
    std::shared_ptr<eng::AudioClip> windSound;
    std::shared_ptr<eng::AudioClip> printSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// The selected paper goes into the tray; otherwise, with paper in and the code's file shown, prints
    /// once.
    void Use();
    /// Whether everything is in place for printing: paper in the tray and the code's file on the screen.
    bool ReadyToPrint() const;

private:
    bool TakePaper();
    void Print();
};

} // namespace vr
