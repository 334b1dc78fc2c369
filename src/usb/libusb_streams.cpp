// SPDX-License-Identifier: GPL-3.0-or-later
// The streams of the libusb transport: transfers kept in flight by the event thread, completions queued
// for the link, and a stop that cancels and then waits until every transfer is back.

#include "usb/libusb_impl.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace velmor::usb {

namespace {
// Longer than any cancel takes, and than a transfer's own time-out; a transfer still out after it is left
// alone rather than freed under libusb.
constexpr auto kDrainTimeOut = std::chrono::seconds(2);

// Called with impl.mutex held, by the event-thread callback and by eventLoopFailed. A status
// without data gives a completion of size 0, and data beyond the 64-byte slot is cut off.
void push(LibusbTransport::Impl& impl, std::uint8_t endpoint, UsbStatus status,
          const std::uint8_t* data = nullptr, std::size_t size = 0) {
    Completion completion;
    completion.endpoint = endpoint;
    completion.status = status;
    completion.size = std::min(size, completion.data.size());
    if (data)
        std::memcpy(completion.data.data(), data, completion.size);
    impl.queue.push_back(completion);
}

// libusb's own name of a transfer's end, for messages and traces.
const char* transferStatusName(libusb_transfer_status status) {
    switch (status) {
    case LIBUSB_TRANSFER_COMPLETED:
        return "LIBUSB_TRANSFER_COMPLETED";
    case LIBUSB_TRANSFER_ERROR:
        return "LIBUSB_TRANSFER_ERROR";
    case LIBUSB_TRANSFER_TIMED_OUT:
        return "LIBUSB_TRANSFER_TIMED_OUT";
    case LIBUSB_TRANSFER_CANCELLED:
        return "LIBUSB_TRANSFER_CANCELLED";
    case LIBUSB_TRANSFER_STALL:
        return "LIBUSB_TRANSFER_STALL";
    case LIBUSB_TRANSFER_NO_DEVICE:
        return "LIBUSB_TRANSFER_NO_DEVICE";
    case LIBUSB_TRANSFER_OVERFLOW:
        return "LIBUSB_TRANSFER_OVERFLOW";
    }
    return "LIBUSB_TRANSFER_UNKNOWN";
}

// Runs on the event thread.
void LIBUSB_CALL onTransfer(libusb_transfer* transfer) {
    // The rest of the callback runs under the mutex, so that stop sees stopping, inFlight and the
    // queue change together.
    auto& stream = *static_cast<EndpointStream*>(transfer->user_data);
    auto& impl = *stream.impl;
    std::lock_guard lock(impl.mutex);
    bool resubmit = !stream.stopping;
    switch (transfer->status) {
    // The received bytes are copied into the queue before the transfer goes out again, because the
    // resubmitted transfer reuses the same buffer.
    case LIBUSB_TRANSFER_COMPLETED:
    case LIBUSB_TRANSFER_TIMED_OUT:
        // A time-out only bounds how long a transfer waits: what it had received is data like any other,
        // and the transfer goes out again.
        if (transfer->actual_length > 0 && !stream.stopping)
            push(impl, stream.endpoint, usb_status::kSuccess, transfer->buffer,
                 static_cast<std::size_t>(transfer->actual_length));
        break;
    case LIBUSB_TRANSFER_CANCELLED:
        resubmit = false;
        break;
    // A vanished device is reported even while the stream is stopping, and its transfer is not
    // sent again.
    case LIBUSB_TRANSFER_NO_DEVICE:
        push(impl, stream.endpoint, {UsbCode::DeviceGone, transferStatusName(transfer->status)});
        resubmit = false;
        break;
    default: // error, stall, overflow
        if (!stream.stopping)
            push(impl, stream.endpoint, {UsbCode::IoError, transferStatusName(transfer->status)});
        // The error count is per stream, across all its transfers: with maxErrors 3, the fourth
        // error ends the transfer that hit it. While stopping, the count is left alone.
        resubmit = resubmit && ++stream.errors <= stream.maxErrors;
        break;
    }
    if (resubmit) {
        const int error = libusb_submit_transfer(transfer);
        if (error == 0)
            return;
        // A failed resubmission is queued as that status, and the transfer counts as back.
        push(impl, stream.endpoint, statusOf(error));
    }
    // Each transfer that is not resubmitted leaves flight here, and the notify wakes stop's wait
    // for inFlight to reach 0.
    --stream.inFlight;
    impl.drained.notify_all();
}
} // namespace

UsbStatus LibusbTransport::startReading(std::uint8_t endpoint, std::size_t bufferSize, int numberOfBuffers,
                                        int maxErrorCount) {
    if (!impl_->handle)
        return usb_status::kNotOpen;
    if ((endpoint != kMemoryEndpoint && endpoint != kHeaderEndpoint) || bufferSize == 0 || bufferSize > 64 ||
        numberOfBuffers < 1)
        return usb_status::kInvalidArgument;
    EndpointStream& stream = impl_->streams[Impl::streamIndex(endpoint)];
    // Restarting first cancels and frees any transfers the stream still has and drops its queued
    // completions. stop takes the mutex itself, so it must run before the lock below.
    impl_->stop(stream);
    stream.errors = 0;
    stream.maxErrors = maxErrorCount;
    // The endpoint's type on the opened device decides between interrupt and bulk transfers.
    const std::uint8_t type =
        endpoint == kMemoryEndpoint ? impl_->opened.memoryTransferType : impl_->opened.headerTransferType;
    // Held through the submits, so a transfer that completes at once waits in onTransfer until
    // inFlight has counted it.
    std::lock_guard lock(impl_->mutex);
    stream.stopping = false;
    stream.toldOfEventLoopFailure = false;
    UsbStatus status = usb_status::kSuccess;
    for (int i = 0; i < numberOfBuffers; ++i) {
        libusb_transfer* transfer = libusb_alloc_transfer(0);
        if (!transfer)
            return usb_status::kIoError;
        // libusb frees the buffer with the transfer (free(), hence malloc).
        auto* buffer = static_cast<unsigned char*>(std::malloc(bufferSize));
        if (!buffer) {
            libusb_free_transfer(transfer);
            return usb_status::kIoError;
        }
        if (type == LIBUSB_TRANSFER_TYPE_INTERRUPT)
            libusb_fill_interrupt_transfer(transfer, impl_->handle, endpoint, buffer,
                                           static_cast<int>(bufferSize), onTransfer, &stream,
                                           kStreamTransferTimeOutMs);
        else
            libusb_fill_bulk_transfer(transfer, impl_->handle, endpoint, buffer, static_cast<int>(bufferSize),
                                      onTransfer, &stream, kStreamTransferTimeOutMs);
        transfer->flags = LIBUSB_TRANSFER_FREE_BUFFER;
        // Listed before it is submitted, so stop frees it even when the submit fails.
        stream.transfers.push_back(transfer);
        if (const int error = libusb_submit_transfer(transfer); error != 0) {
            status = statusOf(error);
            break;
        }
        ++stream.inFlight;
    }
    // Any transfer in flight means success: with 4 buffers and the third submit failing, 2 run and
    // kSuccess is returned.
    return stream.inFlight > 0 ? usb_status::kSuccess : status;
}

void LibusbTransport::Impl::stop(EndpointStream& stream) {
    {
        std::lock_guard lock(mutex);
        stream.stopping = true;
    }
    // Outside the lock: the event thread may be waiting for it inside libusb.
    for (libusb_transfer* transfer : stream.transfers)
        libusb_cancel_transfer(transfer); // one no longer in flight: nothing happens
    std::unique_lock lock(mutex);
    // Waits at most kDrainTimeOut for every transfer to come back through onTransfer.
    const bool back = drained.wait_for(lock, kDrainTimeOut, [&] { return stream.inFlight == 0; });
    for (libusb_transfer* transfer : stream.transfers)
        back ? libusb_free_transfer(transfer) : abandoned.push_back(transfer);
    stream.transfers.clear();
    stream.inFlight = 0;
    // Undelivered completions of this stream are dropped, so none reaches the link after a stop or
    // restart.
    std::erase_if(queue, [&](const Completion& c) { return c.endpoint == stream.endpoint; });
}

void LibusbTransport::Impl::eventLoopFailed(UsbStatus status) {
    std::lock_guard lock(mutex);
    for (EndpointStream& stream : streams)
        if (stream.inFlight > 0 && !stream.stopping && !std::exchange(stream.toldOfEventLoopFailure, true))
            push(*this, stream.endpoint, status);
}

void LibusbTransport::stopReading(std::uint8_t endpoint) {
    if (endpoint == kMemoryEndpoint || endpoint == kHeaderEndpoint)
        impl_->stop(impl_->streams[Impl::streamIndex(endpoint)]);
}

std::size_t LibusbTransport::deliverCompletions() {
    std::deque<Completion> batch;
    {
        std::lock_guard lock(impl_->mutex);
        // The queue is swapped out under the lock, so complete() runs without the mutex held while
        // the event thread keeps queueing. Completions queued meanwhile wait for the next call.
        batch.swap(impl_->queue);
    }
    for (const Completion& completion : batch) {
        // current is what readData may take during this complete() call; it is reset afterwards
        // even if nothing read it.
        impl_->current = completion;
        complete(completion.endpoint);
        impl_->current.reset();
    }
    return batch.size();
}

UsbStatus LibusbTransport::readData(std::uint8_t endpoint, std::vector<std::uint8_t>& buffer) {
    // Works only inside complete() for the same endpoint. The first read takes the completion, so
    // a second read gets kNoData.
    if (!impl_->current || impl_->current->endpoint != endpoint)
        return buffer.clear(), usb_status::kNoData;
    const Completion completion = *impl_->current;
    impl_->current.reset();
    // A status completion carries no data: the buffer is emptied and the status is returned.
    if (completion.status != usb_status::kSuccess)
        return buffer.clear(), completion.status;
    buffer.assign(completion.data.begin(),
                  completion.data.begin() + static_cast<std::ptrdiff_t>(completion.size));
    return usb_status::kSuccess;
}

} // namespace velmor::usb
