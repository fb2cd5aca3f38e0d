#include "RoomFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room061/Level061Cell.h"
#include "game/rooms/room061/Level061Controller.h"

#include <string>
#include <utility>
#include <vector>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room061_test {
namespace {

using CellValue = Level061Controller::CellValue;
using CellState = Level061Controller::CellState;

/// The hops, as (from, to) cells, that solve the chain with the brass tokens moving first.
const std::vector<std::pair<int, int>> kSolution = {{2, 3}, {4, 2}, {5, 4}, {3, 5}, {1, 3},
                                                    {0, 1}, {2, 0}, {4, 2}, {6, 4}, {5, 6},
                                                    {3, 5}, {1, 3}, {2, 1}, {4, 2}, {3, 4}};

/// Room 61 as it starts: the chest shut, the panel at scale 0, "PPP.NNN" along the chain.
class Room061Test : public RoomFixture {
protected:
    Room061Test() : RoomFixture("061") {}

    Level061Controller* chain = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        chain = room->GetComponent<Level061Controller>();
        ASSERT_TRUE(chain);
    }

    Level061Cell* Cell(int i) { return Part("Field/Cell" + std::to_string(i))->GetComponent<Level061Cell>(); }
    void TapCell(int i) { VR_EXPECT_OK(Tap(rootPath + "/Field/Cell" + std::to_string(i))); }
    void BringUpPanel() {
        VR_EXPECT_OK(Tap(rootPath + "/Box/Closed"));
        RunFrames(2);
        VR_EXPECT_OK(Tap(rootPath + "/Box/Opened"));
        RunSeconds(1.1f);
        ASSERT_FLOAT_EQ(Part("Field")->GetTransform().LocalScale().x, 1);
    }
    /// The chain's tokens, "P", "N" or "." each, checked against the pictures the cells show.
    std::string Tokens() {
        std::string s;
        for (int i = 0; i < 7; ++i) {
            Level061Cell* cell = Cell(i);
            const auto& picture = cell->spriteRenderer->GetPicture();
            const char c = cell->currentValue == CellValue::POSITIVE   ? 'P'
                           : cell->currentValue == CellValue::NEGATIVE ? 'N'
                                                                       : '.';
            const auto& wanted = c == 'P'   ? chain->positiveSprite
                                 : c == 'N' ? chain->negativeSprite
                                            : nullptr;
            if (picture != wanted) return "cell " + std::to_string(i) + " shows another token";
            s += c;
        }
        return s;
    }
    /// Puts `tokens` ("P", "N", "." each) on the chain, as if hopped there.
    void Arrange(const std::string& tokens) {
        for (int i = 0; i < 7; ++i)
            Cell(i)->ChangeValue(tokens[size_t(i)] == 'P'   ? CellValue::POSITIVE
                                 : tokens[size_t(i)] == 'N' ? CellValue::NEGATIVE
                                                            : CellValue::NONE);
    }
    int Selected() {
        for (int i = 0; i < 7; ++i)
            if (chain->selectedCell.Get() == Cell(i)) return i;
        return chain->selectedCell ? 99 : -1;
    }
};

// Before the panel is up its cells take no taps; the chest opens once and the open chest brings the panel up
// once, after which it takes no more taps.
TEST_F(Room061Test, ThePanelComesUpThroughTheChestOnce) {
    VR_EXPECT_OK(Tap(rootPath + "/Field/Cell2"));
    RunFrames(2);
    EXPECT_EQ(Selected(), -1);
    EXPECT_EQ(SoundingCount(chain->tapSound), 0);
    EXPECT_EQ(NextHint(), "OpenBox");

    chain->ShowMiniGame(); // the panel cannot come out of a shut chest
    EXPECT_FALSE(chain->IsShown());
    VR_EXPECT_OK(Tap(rootPath + "/Box/Closed"));
    chain->OpenBox();
    EXPECT_EQ(SoundingCount(chain->openBoxSound), 1);
    EXPECT_FALSE(Part("Box/Closed")->ActiveSelf());
    EXPECT_EQ(NextHint(), "ShowBoard");
    VR_EXPECT_OK(Tap(rootPath + "/Box/Opened"));
    chain->ShowMiniGame();
    EXPECT_EQ(SoundingCount(chain->showMinigameSound), 1);
    EXPECT_FALSE(Part("Box/Opened")->GetComponent<eng::Collider2D>()->Enabled());
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(Part("Field")->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(NextHint(), "HopPPPoNNN");
}

// What each tap does, one case after the other: picks, lets go, switches, and hops only the way each kind may
// go. A case with an arrangement puts those tokens on the chain first.
TEST_F(Room061Test, TapsPickLetGoSwitchAndHop) {
    BringUpPanel();
    struct Case {
        const char* arrange; // null: the chain as the cases before left it
        int cell;
        int picked; // the cell picked after the tap, -1 for none
        const char* tokens;
        const char* what;
    };
    const Case cases[] = {
        {nullptr, 3, -1, "PPP.NNN", "an empty cell with nothing picked only ticks"},
        {nullptr, 0, 0, "PPP.NNN", "a token is picked"},
        {nullptr, 3, 0, "PPP.NNN", "a gap three cells on is out of reach: the token stays picked"},
        {nullptr, 0, -1, "PPP.NNN", "the picked cell tapped again is let go"},
        {nullptr, 1, 1, "PPP.NNN", "picked"},
        {nullptr, 5, 5, "PPP.NNN", "another token takes the pick over"},
        {nullptr, 3, -1, "PPPNN.N", "a teal token jumps back over a token into the gap"},
        {nullptr, 4, 4, "PPPNN.N", "picked"},
        {nullptr, 5, 4, "PPPNN.N", "a teal token never steps forward, however near the gap"},
        {nullptr, 6, 6, "PPPNN.N", "picked"},
        {nullptr, 5, -1, "PPPNNN.", "a teal token steps back"},
        {"PP.PN.N", 3, 3, "PP.PN.N", "picked"},
        {nullptr, 2, 3, "PP.PN.N", "a brass token never steps back, however near the gap"},
        {nullptr, 5, -1, "PP..NPN", "a brass token jumps forward over a teal one"},
        {nullptr, 1, 1, "PP..NPN", "picked"},
        {nullptr, 2, -1, "P.P.NPN", "a brass token steps forward"},
    };
    for (const Case& c : cases) {
        if (c.arrange) Arrange(c.arrange);
        const int before = SoundingCount(chain->tapSound);
        TapCell(c.cell);
        RunFrames(2);
        EXPECT_EQ(SoundingCount(chain->tapSound), before + 1) << c.what;
        EXPECT_EQ(Selected(), c.picked) << c.what;
        EXPECT_EQ(Tokens(), c.tokens) << c.what;
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(Cell(i)->state, i == c.picked ? CellState::ACTIVE : CellState::NORMAL) << c.what;
            if (i != c.picked)
                EXPECT_FLOAT_EQ(Cell(i)->spriteRenderer->GetTransform().LocalScale().x, 1)
                    << c.what << " " << i;
        }
        RunSeconds(0.3f);
    }
    EXPECT_FALSE(chain->IsSolved());
}

// The chain's ends have no link beyond them: a hop that would need one is no hop (and no crash), while a hop
// along the links that exist still works. Brass into cell 0 and teal into cell 6 would go the wrong way;
// cells 1 and 5 are reached from one cell on either side only.
TEST_F(Room061Test, AMissingLinkAtTheEndsIsNoWay) {
    BringUpPanel();
    struct Case {
        const char* arrange;
        int from, to;
        const char* tokens; // after the two taps
    };
    const Case cases[] = {
        {".PPNPNN", 1, 0, ".PPNPNN"},                               // cell 0 has no previous cell
        {".PPNPNN", 2, 0, ".PPNPNN"},                               // nor one before that
        {"PPNPNN.", 5, 6, "PPNPNN."},                               // cell 6 has no next cell
        {"PPNPNN.", 4, 6, "PPNPNN."}, {"P.NNPPN", 0, 1, ".PNNPPN"}, // cell 1's previous cell is the first one
        {"NPPN.PN", 6, 4, "NPPNNP."},                               // cell 4's next-but-one is the last one
        {"PPN.NN.", 4, 6, "PPN.NN."}, // a teal token two cells behind the gap goes nowhere
        {".NPNPNP", 1, 0, "N.PNPNP"}, // a teal token into the first cell
        {"NPNPNP.", 5, 6, "NPNPN.P"}, // a brass token into the last cell
    };
    for (const Case& c : cases) {
        chain->ClearSelection();
        Arrange(c.arrange);
        TapCell(c.from);
        TapCell(c.to);
        RunFrames(2);
        EXPECT_EQ(Tokens(), c.tokens) << c.arrange << " " << c.from << "->" << c.to;
    }
    // The rule itself, with no cell to hop into or from.
    EXPECT_FALSE(Level061Controller::MoveAllowed(nullptr, Cell(0)));
    EXPECT_FALSE(Level061Controller::MoveAllowed(Cell(1), nullptr));
}

// The last hop solves the chain: the success sound plays once, taps while the panel shrinks change nothing
// and play nothing, and the exit opens once, when the panel is gone.
TEST_F(Room061Test, TheSolvedChainTakesNoMoreTaps) {
    BringUpPanel();
    for (auto [from, to] : kSolution) {
        EXPECT_FALSE(chain->IsSolved());
        TapCell(from);
        TapCell(to);
        RunFrames(2);
    }
    EXPECT_EQ(Tokens(), "NNN.PPP");
    EXPECT_TRUE(chain->IsSolved());
    EXPECT_EQ(SoundingCount(chain->successSound), 1);
    RunSeconds(0.3f);
    const int ticks = SoundingCount(chain->tapSound);
    for (int i : {4, 3, 4, 2, 3}) {
        TapCell(i);
        RunFrames(2);
    }
    chain->CheckPuzzle();
    chain->HideMiniGame();
    EXPECT_EQ(Tokens(), "NNN.PPP");
    EXPECT_EQ(Selected(), -1);
    EXPECT_LE(SoundingCount(chain->tapSound), ticks);
    EXPECT_EQ(SoundingCount(chain->successSound), 1);
    EXPECT_EQ(completed, 0);
    RunSeconds(0.8f);
    EXPECT_FALSE(Part("Field")->ActiveSelf());
    RunSeconds(1.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(NextHint(), "TapExit");
}

// The check runs after every tap, also one that changes nothing, and the last cell is never asked: a chain
// that already stands as wanted is solved by a tap on an empty cell.
TEST_F(Room061Test, TheFirstTapSolvesAChainThatStandsRight) {
    BringUpPanel();
    Arrange("NNN.PPN"); // the last cell is not asked
    RunFrames(2);
    EXPECT_FALSE(chain->IsSolved()) << "the chain is checked after taps, not as it changes";
    TapCell(3);
    EXPECT_TRUE(chain->IsSolved());
    RunSeconds(2.2f);
    EXPECT_EQ(completed, 1);
}

// The hints follow the chain: at every arrangement from which it can still be solved exactly one hop step
// fits, and its hop leads on; an arrangement that can no longer be solved offers none. A step lets go of a
// picked token when it shows, so its two taps always pick and hop.
TEST_F(Room061Test, HintsFollowEveryHop) {
    BringUpPanel();
    auto name = [](std::string tokens) {
        for (char& c : tokens)
            if (c == '.') c = 'o';
        return "Hop" + tokens;
    };
    Arrange("PP.NPNN");
    EXPECT_EQ(OfferedHints(), name("PP.NPNN"));
    Arrange("PPPN.NN"); // the mirrored way is hinted too
    EXPECT_EQ(OfferedHints(), name("PPPN.NN"));
    Arrange("PPNN.PN"); // two teal tokens side by side in front of brass ones: stuck for good
    EXPECT_EQ(OfferedHints(), "");
    Arrange("PPP.NNN");
    TapCell(0);
    eng::Transform* first = room->GetTransform().Find("Hints/HopPPPoNNN");
    ASSERT_TRUE(first);
    first->GetGameObject().GetComponent<Hint>()->Show();
    EXPECT_EQ(Selected(), -1) << "a shown hop step starts from nothing picked";
    first->GetGameObject().SetActive(false);
    for (auto [from, to] : kSolution) {
        EXPECT_EQ(OfferedHints(), name(Tokens()));
        TapCell(from);
        TapCell(to);
        RunFrames(2);
    }
}

// The linter's check of the chain: the room's own chain passes; a link that does not lead back, a chain that
// wants other tokens than it holds, and one that no hops can solve are refused.
TEST_F(Room061Test, TheLinterChecksTheChain) {
    std::vector<std::string> problems;
    chain->CheckChain(problems);
    EXPECT_TRUE(problems.empty()) << problems.front();

    Cell(4)->previousCell = Cell(2);
    problems.clear();
    chain->CheckChain(problems);
    EXPECT_EQ(problems, std::vector<std::string>{"Cell3: its next cell does not link back to it"});
    Cell(4)->previousCell = Cell(3);

    Cell(3)->requiredValue = CellValue::POSITIVE;
    problems.clear();
    chain->CheckChain(problems);
    EXPECT_EQ(problems, std::vector<std::string>{"the chain wants other tokens than it holds"});
    Cell(3)->requiredValue = CellValue::NONE;

    Arrange("PPNN.PN");
    problems.clear();
    chain->CheckChain(problems);
    EXPECT_EQ(problems, std::vector<std::string>{"no hops along the chain solve it"});
}

} // namespace
} // namespace vr::room061_test
