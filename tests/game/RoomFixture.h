#pragma once
#include "GameFixture.h"
#include "engine/bus/EventBus.h"
#include "game/help/Hint.h"
#include "game/help/HintsController.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vr {

/// One room placed as the loader places it (in a test pack of its own, the menu's fade over), counting the
/// completions it publishes and keeping hold of its items also once they have left the room for the bar.
class RoomFixture : public GameFixture {
protected:
    /// `number` as in the file names ("020"); `root` is where Part and Item look, from the room's root
    /// ("" for the root itself, "House" for a room that keeps everything under one object).
    explicit RoomFixture(const std::string& number, const std::string& root = "")
        : templatePath("rooms/room" + number + "/room" + number + ".json"),
          rootPath("/Main/SceneContainer/Rooms/Room" + number + (root.empty() ? "" : "/" + root)),
          pack(std::make_shared<LevelsPack>("Room" + number + "TestPack", "",
                                            std::vector<std::string>{templatePath, "rooms/b.json"})) {}

    const std::string templatePath;
    const std::string rootPath;
    std::shared_ptr<LevelsPack> pack;
    eng::GameObject* room = nullptr;
    LevelController* level = nullptr;
    int completed = 0;
    std::map<std::string, eng::Ref<Entity>> items;

    void SetUp() override {
        GameFixture::SetUp();
        room = PlaceRoomTemplate(templatePath);
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunSeconds(1); // the menu's fade is over: nothing covers the room
        level = room->GetComponent<LevelController>();
        engine->Bus().Subscribe<OnLevelCompletedEvent>(this,
                                                       [this](const OnLevelCompletedEvent&) { ++completed; });
    }
    void TearDown() override {
        engine->Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    /// An object by its path from the root given to the constructor.
    eng::GameObject* Part(const std::string& rest) { return Find(rootPath + "/" + rest); }
    /// A room item by its path from the root, also once it is in the bar (null once used up). Call it for
    /// every item before the item leaves the room.
    Entity* Item(const std::string& name) {
        if (!items.count(name)) items[name] = Part(name)->GetComponent<Entity>();
        return items[name].Get();
    }
    /// The names of the hint steps the room would show on the next request, in list order.
    std::string OfferedHints() const {
        std::string names;
        eng::Transform* layer = room ? room->GetTransform().Find("Hints") : nullptr;
        HintsController* hints = layer ? layer->GetGameObject().GetComponent<HintsController>() : nullptr;
        if (!hints) return "(the room has no hint layer)";
        for (const eng::Ref<Hint>& h : hints->_hints)
            if (h && h->Available() && !h->Visible())
                names += (names.empty() ? "" : " ") + h->GetGameObject().Name();
        return names;
    }
    /// The step the next hint request would show, or "" when none fits.
    std::string NextHint() const {
        const std::string all = OfferedHints();
        return all.substr(0, all.find(' '));
    }
    /// True while the item sits in a cell of the inventory bar.
    bool InBar(const std::string& name) {
        Entity* item = Item(name);
        return item && GameManager::Instance()->GetInventoryController()->Contains(item);
    }
};

} // namespace vr
