#pragma once
#include <string>

// What a browser's user agent says of the device the game runs on, in the terms the
// desktop reports: the platform with its version and the browser ("Android 14, Chrome
// 120"), and a device class ("Phone", "Tablet" or "Desktop") for the model.
struct BrowserDescription {
    std::string operatingSystem;
    std::string model;
};

// `touchPoints` is navigator.maxTouchPoints: an iPad asks for the desktop site and says
// "Macintosh", but a Mac has no touch screen.
BrowserDescription DescribeBrowser(const std::string& userAgent, int touchPoints);

// The text without control characters or the blanks around it: these values end up in a
// header and a query.
std::string PrintableText(std::string text);
