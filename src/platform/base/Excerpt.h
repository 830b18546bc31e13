#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// At most `limit` bytes of a value quoted in an error line, marked when cut, so a 10 MB
// token on the command line or in a file never floods the terminal. Control characters
// show as '?', so the line stays one line.
inline std::string Excerpt(std::string_view text, std::size_t limit = 80) {
    std::string out(text.substr(0, limit));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    if (text.size() > limit) out += "...";
    return out;
}
