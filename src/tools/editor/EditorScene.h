#pragma once
#include "platform/base/Vec3.h"

class Engine;
class EditorSession;

// Builds the editor's screen for `session`: the level's backdrop and ceiling with the
// board drawn in the game's ball pictures, the palette under it, the header's fields
// with their buttons, the findings and the prediction, and the behaviour that turns the
// pointer and the keys into the session's edits (see the README's "Level editor").
void BuildEditorScene(Engine& engine, EditorSession& session);

// Where the editor draws a cell (x, y) of the board, in screen pixels: where the level draws it.
Vec3 EditorCellCentre(int x, int y);
