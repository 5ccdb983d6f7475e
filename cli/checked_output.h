// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Standard output and standard error for the command line, checked: a write
// that fails is remembered, so the program can say so instead of exiting
// with success after losing its output.
#include <cstdio>
#include <streambuf>

#include "cli/cli.h"

namespace gasdensity::cli {

// A stream buffer over a C stream that remembers the first failed write.
class CheckedFileBuffer final : public std::streambuf {
public:
    explicit CheckedFileBuffer(std::FILE* file) : file_(file) {}

    // Writes out what is buffered; false when this or an earlier write failed.
    bool Flush();
    // The errno of the first failed write, 0 while none failed.
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override { return Flush() ? 0 : -1; }

private:
    void Failed();

    std::FILE* file_;
    int error_ = 0;
};

// The status to exit with once a command has run: `status`, unless writing
// its output failed. Then one line "gasdensity: write error: …" goes to
// standard error (if it still can) and the status is kExitWriteError.
int FinishOutput(int status, CheckedFileBuffer& out, CheckedFileBuffer& err);

}  // namespace gasdensity::cli
