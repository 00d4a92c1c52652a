/*
 * Moves bytes between file descriptors and the calculator's line reader and output stream through
 * fixed buffers. The two base classes do the buffering and latch the first failure in error_,
 * while the Fd classes make the system calls and decide which interrupted ones to repeat. Zero in
 * error_ means no failure, so a failure that leaves errno at 0 is stored as EIO.
 */
#include "channels.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "interrupts.h"

namespace decima_calc {

InputChannel::Status InputChannel::read_line(std::string& line) {
    line.clear();
    while (true) {
        // Invariant: `line` holds the bytes of the current line read so far.
        if (begin_ < end_) {
            const char* first = buffer_ + begin_;
            const void* newline = std::memchr(first, '\n', end_ - begin_);
            if (newline != nullptr) {
                const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - first);
                line.append(first, length);
                begin_ += length + 1;
                return Status::line;
            }
            // The line goes on past the buffer, so its start is kept and more is read: "ab"
            // followed by "c\n" gives "abc".
            line.append(first, end_ - begin_);
            begin_ = end_;
        }
        if (error_ != 0) return Status::error;
        // Input "a\nb" gives "a", then "b" here without its newline, and end on the call after
        // that.
        if (at_end_) return line.empty() ? Status::end : Status::line;
        const std::ptrdiff_t n = read_some(buffer_, kBufferSize);
        if (n > 0) {
            begin_ = 0;
            end_ = static_cast<std::size_t>(n);
        } else if (n == 0) {
            at_end_ = true;
        } else if (n == kInterrupted) {
            // Not latched, unlike the end or an error: the next call reads on afresh.
            return Status::interrupted;
        } else {
            error_ = errno != 0 ? errno : EIO;
            // The part of a line read before the error is not a line.
            return Status::error;
        }
    }
}

OutputChannel::int_type OutputChannel::overflow(int_type c) {
    if (!drain()) return traits_type::eof();
    // An eof argument asks only for a flush, and success must be reported as something other than
    // eof.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int OutputChannel::sync() { return drain() ? 0 : -1; }

bool OutputChannel::drain() {
    const char* p = pbase();
    const char* const last = pptr();
    while (error_ == 0 && p < last) {
        const std::ptrdiff_t n = write_some(p, static_cast<std::size_t>(last - p));
        if (n > 0) {
            // A write may take only part of the bytes; the loop goes on with the rest.
            p += n;
        } else {
            error_ = (n < 0 && errno != 0) ? errno : EIO;
        }
    }
    setp(buffer_, buffer_ + kBufferSize);  // what a failed write kept is dropped
    return error_ == 0;
}

#ifdef _WIN32
namespace {
int read_fd(int fd, char* buffer, std::size_t size) { return _read(fd, buffer, static_cast<unsigned>(size)); }
int write_fd(int fd, const char* data, std::size_t size) { return _write(fd, data, static_cast<unsigned>(size)); }
}  // namespace
#else
namespace {
ssize_t read_fd(int fd, char* buffer, std::size_t size) { return ::read(fd, buffer, size); }
ssize_t write_fd(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }
}  // namespace
#endif

std::ptrdiff_t FdInput::read_some(char* buffer, std::size_t size) {
    while (true) {
        errno = 0;
        const auto n = read_fd(fd_, buffer, size);
        if (n >= 0) return static_cast<std::ptrdiff_t>(n);
        if (errno != EINTR) return -1;
        // A signal that take_interrupt() does not claim just repeats the read.
        if (take_interrupt()) return kInterrupted;
    }
}

std::ptrdiff_t FdOutput::write_some(const char* data, std::size_t size) {
    while (true) {
        errno = 0;
        const auto n = write_fd(fd_, data, size);
        if (n > 0) return static_cast<std::ptrdiff_t>(n);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;  // a write that makes no progress
        return -1;
    }
}

}  // namespace decima_calc
