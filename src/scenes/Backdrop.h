#pragma once

class Engine;

// Adds the scrolling background of a level (picture set 0..3) to the scene being built.
void AddLevelBackdrop(Engine& engine, int backgroundSet);
