#pragma once

// Seconds since this process started, on a clock that never goes back. On the desktop the
// start is when the system created the process, before the dynamic loader ran, known to
// the system's tick (a hundredth of a second on Linux), so a figure may read up to one
// tick long; in the browser it is when the page began to load.
double SecondsSinceProcessStart();
