#pragma once
#include "engine/core/Math.h"
#include "game/rooms/RoomComponent.h"

#include <cstdint>

namespace vr {

class Level056Microscope;
class Level056MoleculeHolder;

/// An atom on room 56's microscope slide: dragged onto a holder it snaps in, dropped elsewhere it stays
/// where it fell.
class Level056Molecule : public eng::Component,
                         public eng::IBeginDragHandler,
                         public eng::IDragHandler,
                         public eng::IEndDragHandler {
public:
    /// The kind of atom; a holder takes one kind.
    enum class Type : std::int32_t { O = 0, S = 1, H = 2 };

    /// A dragged atom draws this far above the others.
    static constexpr int DRAG_SORTING_LIFT = 100;

    Type type = Type::O;
    eng::Vec3 defaultPosition;
    eng::Vec3 initialPosition;
    eng::Vec3 touchPosition;
    eng::Vec3 targetPosition;
    eng::Ref<Level056Microscope> microscope;
    eng::Ref<Level056MoleculeHolder> currentHolder;
    std::shared_ptr<eng::AudioClip> snapSound;

    static void Register(eng::Registry& r);

    void Awake() override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    /// Sends the atom back to where it lay at the start; the holder it sat in forgets it.
    void ResetPosition();
    /// Seats the atom in `holder`, sending an atom already there back to its start.
    void PlaceOn(Level056MoleculeHolder& holder);
    bool IsDragging() const { return _dragging; }

private:
    void LetGoOfHolder();
    void SetLifted(bool lifted);

    bool _dragging = false;
    bool _lifted = false;
};

} // namespace vr
