#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace usdcore {

// Takes the bytes of a file being written, piece after piece in file order.
class SdfByteSink {
  public:
    virtual ~SdfByteSink() = default;
    // False when the bytes could not be taken; the file is then not written.
    virtual bool Write(const char* data, size_t size) = 0;
};

// Collects the pieces in a string.
class SdfStringByteSink final : public SdfByteSink {
  public:
    explicit SdfStringByteSink(std::string& out) : out_(out) {}
    bool Write(const char* data, size_t size) override {
        out_.append(data, size);
        return true;
    }

  private:
    std::string& out_;
};

// Hands a whole file to `sink`; false with *error set when the file cannot be made.
using SdfFileProducer = std::function<bool(SdfByteSink& sink, std::string* error)>;

}  // namespace usdcore
