#pragma once
#include <ctime>
#include <filesystem>
#include <string>

class Display;

// The player's screenshot key: the screen as a PNG in the pictures folder (XdgDirs),
// named by the local time it was taken ("hexpop-2027-01-02-030405.png", "-2" and on
// after it when taken twice in a second). Returns the short note to show: the file's name
// (the log has the whole path), or that it could not be written (the log says why).
std::string SaveShotToPictures(Display& display);

// The file a shot taken at `now` goes to in `folder`: the first name not yet taken.
std::filesystem::path PicturesShotFile(const std::filesystem::path& folder, std::time_t now);
