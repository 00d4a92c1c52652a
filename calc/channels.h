// Standard input and output as channels that remember the system error of
// the first transfer that failed, so that a read or write error is reported
// as one instead of passing for the end of the input, or going unnoticed.
#ifndef DECIMA_CALC_CHANNELS_H
#define DECIMA_CALC_CHANNELS_H

#include <cstddef>
#include <streambuf>
#include <string>

namespace decima_calc {

// Lines in. The bytes come from read_some(), which a subclass defines over a
// file descriptor, or over memory in the tests.
class InputChannel {
public:
    enum class Status {
        line,         // a line, without its newline (the last one may lack it)
        end,          // no more input
        interrupted,  // an interrupt broke off the read; `line` holds what
                      // had arrived of the line, which is dropped
        error,        // a read failed: error() says why
    };

    virtual ~InputChannel() = default;

    // The next line, any length and any bytes. Once the end or an error is
    // met, every later call returns it again.
    Status read_line(std::string& line);

    // The errno value of the failed read; 0 when none failed.
    int error() const { return error_; }

protected:
    // What read_some() returns for a read broken off by an interrupt.
    static constexpr std::ptrdiff_t kInterrupted = -2;

    // Reads up to `size` bytes into `buffer`: the number read, 0 at the end
    // of the input, kInterrupted, or -1 with errno set.
    virtual std::ptrdiff_t read_some(char* buffer, std::size_t size) = 0;

private:
    static constexpr std::size_t kBufferSize = 8192;
    char buffer_[kBufferSize];
    std::size_t begin_ = 0;  // unread bytes are buffer_[begin_, end_)
    std::size_t end_ = 0;
    bool at_end_ = false;
    int error_ = 0;
};

// Bytes out, as a stream buffer for std::ostream. A failed write records its
// errno; from then on nothing more is written and every flush fails, so the
// stream's badbit stays set.
class OutputChannel : public std::streambuf {
public:
    OutputChannel() { setp(buffer_, buffer_ + kBufferSize); }

    // The errno value of the failed write; 0 when none failed.
    int error() const { return error_; }

protected:
    // Writes up to `size` bytes from `data`: the number written (at least 1),
    // or -1 with errno set.
    virtual std::ptrdiff_t write_some(const char* data, std::size_t size) = 0;

    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Writes out the buffered bytes; false once a write has failed.
    bool drain();

    static constexpr std::size_t kBufferSize = 8192;
    char buffer_[kBufferSize];
    int error_ = 0;
};

// A file descriptor of the process: read() and write(), retried when a
// signal interrupts them, except that an interrupt the session asked to
// catch (interrupts.h) ends a read with kInterrupted.
class FdInput final : public InputChannel {
public:
    explicit FdInput(int fd) : fd_(fd) {}

protected:
    std::ptrdiff_t read_some(char* buffer, std::size_t size) override;

private:
    int fd_;
};

class FdOutput final : public OutputChannel {
public:
    explicit FdOutput(int fd) : fd_(fd) {}

protected:
    std::ptrdiff_t write_some(const char* data, std::size_t size) override;

private:
    int fd_;
};

}  // namespace decima_calc

#endif
