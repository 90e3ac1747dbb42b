#pragma once
// A save file of its own for one benchmark, in the system's temporary folder, removed (with its
// WAL and shared-memory files) when the benchmark is done.
#include <string>

namespace bench {

class TempSaveFile {
  public:
    explicit TempSaveFile(const std::string& label);
    ~TempSaveFile();
    TempSaveFile(const TempSaveFile&) = delete;
    TempSaveFile& operator=(const TempSaveFile&) = delete;

    const std::string& path() const { return path_; }

  private:
    void removeFiles() const;
    std::string path_;
};

}  // namespace bench
