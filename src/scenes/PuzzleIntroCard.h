#pragma once

class Engine;
class GameObject;
struct BoardIntro;

// The card that tells a designed board's name and what it teaches as its level starts,
// on the panel art in the panels' ink, under the level's `hud` canvas, between the
// board's usual lowest rows and the red line (see PuzzleIntro for how long it stays).
// Nothing when the intro has no name.
void AddPuzzleIntroCard(Engine& engine, GameObject& hud, const BoardIntro& intro);
