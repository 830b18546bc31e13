#pragma once

class Engine;
class EditorSession;

// Builds the editor's screen for `session`: the level's backdrop and ceiling with the
// board drawn in the game's ball pictures, the palette under it, the header's fields
// with their buttons, the findings and the prediction, and the behaviour that turns the
// pointer and the keys into the session's edits (see the README's "Level editor").
void BuildEditorScene(Engine& engine, EditorSession& session);
