// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/checked_output.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace gasdensity::cli {

void CheckedFileBuffer::Failed() {
    if (error_ == 0) error_ = errno != 0 ? errno : EIO;
}

CheckedFileBuffer::int_type CheckedFileBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize CheckedFileBuffer::xsputn(const char* text, std::streamsize count) {
    // After one failure nothing more is written: the output is cut already.
    if (error_ != 0) return 0;
    if (count <= 0) return 0;  // an empty text may come with no buffer at all
    errno = 0;
    const std::size_t written = std::fwrite(text, 1, static_cast<std::size_t>(count), file_);
    if (written != static_cast<std::size_t>(count)) Failed();
    return static_cast<std::streamsize>(written);
}

bool CheckedFileBuffer::Flush() {
    if (error_ != 0) return false;
    errno = 0;
    if (std::fflush(file_) != 0) Failed();
    return error_ == 0;
}

int FinishOutput(int status, CheckedFileBuffer& out, CheckedFileBuffer& err) {
    const bool errWritten = err.Flush();
    if (out.Flush()) return errWritten ? status : kExitWriteError;
    const std::string line = "gasdensity: write error: " + std::string(std::strerror(out.error())) + "\n";
    err.sputn(line.data(), static_cast<std::streamsize>(line.size()));
    err.Flush();
    return kExitWriteError;
}

}  // namespace gasdensity::cli
