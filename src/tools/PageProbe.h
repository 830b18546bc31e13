#pragma once
class Engine;

// In the browser, lets the page ask the running game where its buttons are drawn
// (Module._hexpop_buttons), so a test presses them where a player sees them. The engine
// must outlive the page's questions: it lives as long as the page. On the desktop there is
// no page and this does nothing.
void ShowButtonsToPage(Engine& engine);
