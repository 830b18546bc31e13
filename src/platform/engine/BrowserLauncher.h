#pragma once
#include <string>

// Hands a web address, already checked to be plain http or https, to the system's
// browser: xdg-open on the desktop, a new tab in the browser build. Returns whether the
// browser was asked.
bool LaunchBrowser(const std::string& url);
