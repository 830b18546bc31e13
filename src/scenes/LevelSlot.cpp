#include "scenes/LevelSlot.h"

#include "platform/Engine.h"
#include "scenes/Backdrop.h"
#include "scenes/GameConfig.h"
#include "scenes/MenuWidgets.h"
#include "ui/LevelTable.h"

// Until the playable level lands, a level shows its backdrop and its numbers.
void BuildLevelSlot(Engine& engine, const LevelTableRow& row, const GameConfig&) {
    AddLevelBackdrop(engine, row.backgroundSet);
    GameObject& canvas = MenuWidgets::AddCanvas(engine, "Canvas");
    MenuWidgets::AddText(engine, canvas, "LevelInfo", {225, 400, 0},
                         std::to_string(row.profile._initRows) + " rows, " +
                             std::to_string(row.profile._numberOfDifferentColors) + " colours");
}
