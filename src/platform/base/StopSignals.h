#pragma once

// SIGTERM, SIGINT and SIGHUP end the run in order instead of killing it: once caught, the
// game's frame loop sees StopSignalled() and quits as if the player had (the behaviours'
// quit calls run and the settings store is committed and closed). A second signal of the
// same kind, while that quit is under way, ends the process at once. Called first thing
// in main, so a signal during start-up is kept for the first frame (one that came while a
// parent had the three blocked is taken then too); a SIGHUP the process was started
// ignoring (nohup) stays ignored.
void CatchStopSignals();
bool StopSignalled();
// The name of the signal caught ("SIGTERM"), for the log line of an orderly stop.
const char* StopSignalName();

// A write past the file-size limit (ulimit -f) fails with EFBIG, and is reported as any
// failed write is, instead of SIGXFSZ killing the process. Called first thing in main.
void FailWritesPastTheFileSizeLimit();
