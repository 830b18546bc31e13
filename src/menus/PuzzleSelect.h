#pragma once
#include <array>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Picture.h"

class Button;
class Text;

// The puzzle world's select screen: opens the puzzles up to the stored "PuzzleLock" (the
// classic row's lock plays no part), shows under each open one the stars of its fewest
// winning shots, and starts the chosen puzzle. A locked button keeps its number under the
// lock. Back goes to the start screen.
class PuzzleSelect : public Behaviour {
public:
    // Scene data, one entry per puzzle, puzzle 1 first: its button (whose first child
    // carries the number), its star line, and the most shots a win may take for one, two
    // and three stars (all 0: no stars).
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Text>> starTexts;
    std::vector<std::array<int, 3>> starShots;
    Picture LockSprite;
    Picture UnlockSprite;

    // The highest puzzle open, read at start-up (at least 1).
    int PuzzleLock() const { return lock_; }
    // The puzzle buttons' action: Puzzle(3) loads "Puzzle3".
    void Puzzle(int number);
    // To the classic row's level select.
    void Classic();
    void Menu();

    void onStart() override;
    void onFrame() override;

private:
    int lock_ = 1;
};
