#pragma once
// A file mapped read-only into memory. The fonts are read this way: the Japanese and Chinese face
// is four megabytes, of which a menu touches a few pages (its character map and the glyphs it
// draws), and a mapping costs nothing until a page is touched, where reading it in took 4-5 ms of
// the first frame. Replacing a font file (a package upgrade writes a new file and renames it)
// leaves this mapping on the old one.
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // False, and empty, when the file cannot be opened or mapped or is empty.
    bool map(const std::string& path);
    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    void unmap();

    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace plat
