// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/tracing_transport.hpp"

#include "base/datetime.hpp"
#include "base/errors.hpp"

#include <cerrno>
#include <string>

namespace velmor {

namespace {
// The output always has exactly `digits` digits with leading zeros, and bits above them are
// dropped. For example, hex(0x81, 2) gives "0x81" and hex(0x302, 4) gives "0x0302".
std::string hex(unsigned value, int digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "0x";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        text += kDigits[(value >> shift) & 0xF];
    return text;
}

std::string statusWord(const UsbStatus& status) {
    // Spaces become dashes so that the status stays a single space-separated column, as in
    // "access-denied/LIBUSB_ERROR_ACCESS".
    std::string word = usbCodeName(status.code);
    for (char& c : word)
        if (c == ' ')
            c = '-';
    if (status.platformName)
        word += std::string("/") + status.platformName;
    return word;
}

// This is the standard GET_DESCRIPTOR request code, traced as "std:0x06".
constexpr std::uint8_t kGetDescriptor = 0x06;
} // namespace

TracingTransport::TracingTransport(std::unique_ptr<Transport> inner, Clock& clock,
                                   const std::filesystem::path& traceFile)
    : inner_(std::move(inner)), clock_(clock), start_(clock.elapsed()),
      file_(std::fopen(traceFile.c_str(), "w"), &std::fclose) {
    if (!file_)
        throw FileError(traceFile, "create", errno);
    // The link's completion handler is set on this transport; the inner one delivers through it.
    inner_->setCompletionHandler([this](std::uint8_t endpoint) { complete(endpoint); });
    std::fprintf(file_.get(), "# Velmor USB trace, begun %s\n# ms dir request value length status data\n",
                 formatDateTime(clock_.localNow(), kDateTimeSecondsPattern).c_str());
    std::fflush(file_.get());
}

TracingTransport::~TracingTransport() {
    // inner_ is destroyed after this body runs, so the handler is cleared while both objects still
    // exist.
    inner_->setCompletionHandler({});
}

void TracingTransport::line(std::string_view direction, std::string_view request, std::string_view value,
                            std::string_view length, const UsbStatus* status,
                            std::span<const std::uint8_t> data, bool flush) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text = std::to_string((clock_.elapsed() - start_).count());
    text.append(" ").append(direction).append(" ").append(request).append(" ").append(value).append(" ");
    // Calls that have no status, such as enumerate, stop and release, show "-" here.
    text.append(length).append(" ").append(status ? statusWord(*status) : "-");
    if (!data.empty()) {
        text += ' ';
        // Each byte is written as two lowercase hex digits, with no separator.
        for (std::uint8_t byte : data) {
            text += kDigits[byte >> 4];
            text += kDigits[byte & 0xF];
        }
    }
    text += '\n';
    // A trace that cannot be written must not stop the reading it watches: the next lines are tried anyway.
    std::fwrite(text.data(), 1, text.size(), file_.get());
    if (flush)
        std::fflush(file_.get());
}

int TracingTransport::enumerateDevices() {
    // The device count is logged in the length column.
    const int count = inner_->enumerateDevices();
    line("--", "enumerate", "-", std::to_string(count), nullptr);
    return count;
}

UsbStatus TracingTransport::openDevice(int deviceNumber) {
    const UsbStatus status = inner_->openDevice(deviceNumber);
    line("--", "open", std::to_string(deviceNumber), "-", &status);
    return status;
}

UsbStatus TracingTransport::getStringDescriptor(std::vector<std::uint8_t>& descriptor, int index,
                                                int languageId) {
    const UsbStatus status = inner_->getStringDescriptor(descriptor, index, languageId);
    // The value column shows descriptor type 3 in the high byte and the index in the low byte:
    // index 2 gives 0x0302. The length is what was received, because the inner call resizes
    // descriptor. The language id is not logged.
    line("IN", "std:" + hex(kGetDescriptor, 2), hex(0x0300u | static_cast<unsigned>(index & 0xFF), 4),
         std::to_string(descriptor.size()), &status, descriptor);
    return status;
}

UsbStatus TracingTransport::bindEndpoint(std::uint8_t endpoint) {
    const UsbStatus status = inner_->bindEndpoint(endpoint);
    line("--", "bind:" + hex(endpoint, 2), "-", "-", &status);
    return status;
}

UsbStatus TracingTransport::vendorIn(std::uint8_t request, std::vector<std::uint8_t>& buffer) {
    const UsbStatus status = inner_->vendorIn(request, buffer);
    // buffer.size() is read after the call, so it is the number of bytes received. A failure logs
    // 0 and no data.
    line("IN", "ctrl:" + hex(request, 2), "0x0000", std::to_string(buffer.size()), &status, buffer);
    return status;
}

UsbStatus TracingTransport::vendorOut(std::uint8_t request, std::span<const std::uint8_t> payload) {
    const UsbStatus status = inner_->vendorOut(request, payload);
    line("OUT", "ctrl:" + hex(request, 2), "0x0000", std::to_string(payload.size()), &status, payload);
    return status;
}

UsbStatus TracingTransport::startReading(std::uint8_t endpoint, std::size_t bufferSize, int numberOfBuffers,
                                         int maxErrorCount) {
    const UsbStatus status = inner_->startReading(endpoint, bufferSize, numberOfBuffers, maxErrorCount);
    // The length column shows buffer size times count, for example "64x8".
    line("--", "start:" + hex(endpoint, 2), "-",
         std::to_string(bufferSize) + "x" + std::to_string(numberOfBuffers), &status);
    return status;
}

UsbStatus TracingTransport::readData(std::uint8_t endpoint, std::vector<std::uint8_t>& buffer) {
    const UsbStatus status = inner_->readData(endpoint, buffer);
    // Stream buffers come by the thousand: they are flushed with the stream's stop, not one by one.
    if (status != usb_status::kNoData)
        line("IN", "ep:" + hex(endpoint, 2), "-", std::to_string(buffer.size()), &status, buffer, false);
    return status;
}

void TracingTransport::stopReading(std::uint8_t endpoint) {
    inner_->stopReading(endpoint);
    // This line is written after the inner stop returns, and its flush also writes out the
    // unflushed stream lines before it.
    line("--", "stop:" + hex(endpoint, 2), "-", "-", nullptr);
}

void TracingTransport::release() {
    inner_->release();
    line("--", "release", "-", "-", nullptr);
}

std::size_t TracingTransport::deliverCompletions() {
    // This call is not traced. The completions it runs reach the link through the handler set in
    // the constructor.
    return inner_->deliverCompletions();
}

} // namespace velmor
