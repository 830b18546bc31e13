#pragma once
#include <filesystem>

// The user's folders as the XDG base directory rules name them: an environment variable
// that holds an absolute path, else its place under the home folder. A relative value is
// ignored, as the rules say. The home folder is $HOME when absolute, else the account's
// entry in the password database; with neither, these return an empty path.
namespace XdgDirs {
std::filesystem::path Home();
// $XDG_DATA_HOME, else ~/.local/share.
std::filesystem::path DataHome();
// $XDG_STATE_HOME, else ~/.local/state.
std::filesystem::path StateHome();
// $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of $XDG_CONFIG_HOME/user-dirs.dirs
// (~/.config/user-dirs.dirs), else ~/Pictures.
std::filesystem::path PicturesDir();
}  // namespace XdgDirs
