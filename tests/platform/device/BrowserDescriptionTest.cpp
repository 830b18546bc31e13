#include <gtest/gtest.h>

#include <string>

#include "platform/device/BrowserDescription.h"

// Real user agents of the devices a player comes with, and what tracking is told of each.
TEST(BrowserDescription, NamesThePlatformBrowserAndDeviceClassOfEachAgent) {
    const struct {
        const char* agent;
        int touchPoints;
        const char* os;
        const char* model;
    } Cases[] = {
        {"Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.6099.144 Mobile "
         "Safari/537.36",
         5, "Android 14, Chrome 120", "Phone"},
        {"Mozilla/5.0 (Linux; Android 13; SM-X700) AppleWebKit/537.36 (KHTML, like Gecko) SamsungBrowser/23.0 "
         "Chrome/115.0.0.0 Safari/537.36",
         10, "Android 13, Samsung Internet 23", "Tablet"},
        {"Mozilla/5.0 (iPhone; CPU iPhone OS 17_2_1 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
         "Version/17.2 Mobile/15E148 Safari/604.1",
         5, "iOS 17.2.1, Safari 17", "Phone"},
        {"Mozilla/5.0 (iPhone; CPU iPhone OS 17_2 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
         "CriOS/120.0.6099.119 Mobile/15E148 Safari/604.1",
         5, "iOS 17.2, Chrome 120", "Phone"},
        // An iPad asking for desktop sites, told from a Mac by its touch screen.
        {"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.2 "
         "Safari/605.1.15",
         5, "iPadOS, Safari 17", "Tablet"},
        {"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.2 "
         "Safari/605.1.15",
         0, "macOS 10.15.7, Safari 17", "Desktop"},
        {"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 "
         "Safari/537.36 Edg/120.0.2210.91",
         0, "Windows 10.0, Edge 120", "Desktop"},
        {"Mozilla/5.0 (X11; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0", 0, "Linux, Firefox 121", "Desktop"},
        {"Mozilla/5.0 (Android 14; Mobile; rv:121.0) Gecko/121.0 Firefox/121.0", 5, "Android 14, Firefox 121", "Phone"},
        // Headless Chromium, as the browser test runs it.
        {"Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) HeadlessChrome/120.0.0.0 Safari/537.36",
         0, "Linux, Chrome 120", "Desktop"},
        // Nothing to go on, or a control character smuggled in.
        {"", 0, "Unknown", "Desktop"},
        {"Weird\nAgent", 0, "Unknown", "Desktop"},
    };
    for (const auto& c : Cases) {
        BrowserDescription d = DescribeBrowser(c.agent, c.touchPoints);
        EXPECT_EQ(d.operatingSystem, c.os) << c.agent;
        EXPECT_EQ(d.model, c.model) << c.agent;
    }
}
