/*
 * Reads a whole file in binary mode after checking its kind and size, and reports each refusal as
 * text in the result instead of throwing one of its own.
 */
#include "platform/base/FileText.h"

#include <fstream>
#include <system_error>

FileText FileText::Read(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) return {{}, "cannot be read (no such file)"};
    // Checked before opening, since opening a FIFO can block until a writer appears.
    if (!std::filesystem::is_regular_file(status)) return {{}, "not a regular file"};
    auto size = std::filesystem::file_size(file, ec);
    std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    if (ec) return {{}, "cannot be read (" + ec.message() + ")"};
    if (size > maxBytes) return {{}, tooLarge};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {{}, "cannot be read"};
    FileText read;
    // Read one byte past the cap, in case the file grew since it was measured.
    read.text.resize(static_cast<std::size_t>(size) + 1);
    // Asking for one byte too many normally ends in end-of-file, which also sets the fail bit, so
    // only bad() signals an error. A 10 byte file gets an 11 byte buffer, gcount() gives 10, and
    // the text is cut to that.
    in.read(read.text.data(), static_cast<std::streamsize>(read.text.size()));
    if (in.bad()) return {{}, "cannot be read"};
    read.text.resize(static_cast<std::size_t>(in.gcount()));
    if (read.text.size() > maxBytes) return {{}, tooLarge};
    return read;
}
