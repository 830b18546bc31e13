#pragma once

// SIGTERM, SIGINT and SIGHUP end the run in order instead of killing it: once caught, the
// game's frame loop sees StopSignalled() and quits as if the player had (the behaviours'
// quit calls run and the settings store is committed and closed). A second signal of the
// same kind, while that quit is under way, ends the process at once.
void CatchStopSignals();
bool StopSignalled();
