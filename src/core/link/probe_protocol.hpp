// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The probe's vendor command set and the fixed values of the link. Every request is a vendor request to the
// device on endpoint 0 with value 0 and index 0; the code below is its request byte.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmor::probe {

inline constexpr std::uint8_t kWriteTime = 0x11;      // out 3: hour, minute, second
inline constexpr std::uint8_t kWriteDate = 0x12;      // out 3: day, month, year - 2000
inline constexpr std::uint8_t kReadTime = 0x13;       // in 3
inline constexpr std::uint8_t kReadDate = 0x14;       // in 3
inline constexpr std::uint8_t kStart = 0x15;          // out 0
inline constexpr std::uint8_t kStop = 0x16;           // out 0
inline constexpr std::uint8_t kWriteParameter = 0x18; // out 64: block, field, chunk, 61 text bytes
inline constexpr std::uint8_t kReadVersion = 0x19;    // in 2: two characters
inline constexpr std::uint8_t kReadNumMeas = 0x1A;    // in 2: big-endian
inline constexpr std::uint8_t kDeleteMemory = 0x1C;   // out 0
inline constexpr std::uint8_t kDeleteHeader = 0x1D;   // out 0
inline constexpr std::uint8_t kRequestId = 0x1E;      // in 8: "IDTREVON"
inline constexpr std::uint8_t kDisconnect = 0x1F;     // out 0
inline constexpr std::uint8_t kReadHeader = 0x20;     // out 0; header stream on endpoint 0x82
inline constexpr std::uint8_t kReadMemory = 0x22;     // out 0; memory stream on endpoint 0x81
inline constexpr std::uint8_t kReadSensors = 0x30;    // in 64
inline constexpr std::uint8_t kReadCounter = 0x31;    // in 4: minutes, big-endian

inline constexpr std::string_view kIdentity = "IDTREVON";
inline constexpr std::string_view kMakerName = "Trevon";
inline constexpr int kNameDescriptorIndex = 1;
inline constexpr std::size_t kNameDescriptorRoom = 256;

inline constexpr std::size_t kParameterPacketSize = 64;
inline constexpr std::size_t kParameterChunk = 61;

// Streams: 64-byte buffers, 8 in flight, up to 5 errors; a 64-byte preamble the program ignores.
inline constexpr std::size_t kStreamBufferSize = 64;
inline constexpr int kStreamBuffers = 8;
inline constexpr int kStreamMaxErrors = 5;
inline constexpr std::size_t kPreambleSize = 64;

// Header image: 32 slots of 256 bytes per block, the master then each sensor.
inline constexpr std::size_t kSlotSize = 256;
inline constexpr std::size_t kBlockImageSize = 32 * kSlotSize; // 8192

// A record is one 16-byte block for the probe and one per sensor; on the stream it is padded to the next
// multiple of 64 strictly above its size (a 64-byte record takes 128).
constexpr std::size_t recordSize(int sensorCount) noexcept {
    return static_cast<std::size_t>(sensorCount + 1) * 16;
}
constexpr std::size_t paddedRecordSize(int sensorCount) noexcept {
    return (recordSize(sensorCount) / 64 + 1) * 64;
}
constexpr std::size_t headerStreamSize(int sensorCount) noexcept {
    return kPreambleSize + static_cast<std::size_t>(sensorCount + 1) * kBlockImageSize;
}

// The stored count is two bytes.
inline constexpr int kMaxRecords = 65535;

} // namespace velmor::probe
