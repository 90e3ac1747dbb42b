/*
 * Builds a database path in the temporary folder from the label and process id, so benchmarks
 * running in separate processes don't share a file.
 */
#include "TempSaveFile.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace bench {

TempSaveFile::TempSaveFile(const std::string& label) {
    const auto name = "ragroom-bench-" + label + "-" + std::to_string(::getpid()) + ".db";
    path_ = (std::filesystem::temp_directory_path() / name).string();
    removeFiles();
}

TempSaveFile::~TempSaveFile() { removeFiles(); }

void TempSaveFile::removeFiles() const {
    std::error_code ec;
    // The error code overload doesn't throw when a file is absent.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + suffix, ec);
}

}  // namespace bench
