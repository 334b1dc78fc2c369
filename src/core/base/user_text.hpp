// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the core shows to the user, by identity: what is said (a `TextId`) and the values it names, as
// they are to be shown. The command-line tool shows the English wording of `englishText`; the desktop program
// words each identity in the user's language, so a text that names a number is translated too.

#include <string>
#include <string_view>
#include <vector>

namespace velmor {

enum class TextId {
    Plain, // a text of its own, the one argument, shown as it stands
    // Messages of the probe link and the workflows
    PeripheralNotFound,
    CannotOpenDriver,
    AccessDeniedReason, // the platform's name of the failure, " [NAME]", or nothing
    DeviceBusyReason,   // the same
    DeviceGoneReason,   // the same
    TimedOutReason,     // the same
    UsbError,           // the failure as the transport describes it
    ConnectionFailed,
    MemoryEmpty,
    NoRecordRead,
    RecordsKeptAfterCancel, // records read, records expected
    InvalidProbeFile,
    InitializationQuestion, // the measurement period
    // Operations shown in the progress windows
    ProcessingData,
    CalculatingData,
    // Transfers that cannot be trusted
    ProbeDisconnected, // bytes received
    OneBufferLost,     // the failure
    BuffersLost,       // buffers, the last failure
    HeaderEndedEarly,  // bytes received, bytes needed
    HeaderSensorCount, // sensors
    MemoryEndedEarly,  // records received, records expected
    GoneWhileErasingParameters,
    GoneWhileErasingMemory,
    // Requests the probe failed, then the workflow steps they ended with what the probe now holds
    RequestFailed, // the request, the transport's status
    ShortAnswer, // the request, bytes received, bytes needed
    EraseNotFinished, // seconds waited
    StreamRunning, // the request refused
    ClockYearOutOfRange, // the year
    ReadingProbeFailed, // the link's reason
    ClockReadFailed, // the link's reason
    ClockSetFailed, // the link's reason
    ClockNotTaken, // the clock read back, the clock sent
    StopFailed, // the link's reason
    StopBeforeInitializationFailed, // the link's reason
    ParameterEraseFailed, // the link's reason
    ParameterWriteFailed, // the link's reason
    ParameterCheckFailed, // the link's reason
    ParametersDiffer, // the first field that differs
    MemoryEraseFailed, // the link's reason
    StartFailed, // the link's reason
    SensorCheckFailed, // the link's reason
    InvalidClockBytes, // the bytes
    // Files that cannot be used: the file, the system's reason, its error number
    CannotOpenFile,
    CannotReadFile,
    CannotCreateFile,
    CannotWriteFile,
    CannotRenameFile,
    CannotReplaceFile,
    CannotCopyFile,
};
inline constexpr int kTextIdCount = static_cast<int>(TextId::CannotCopyFile) + 1;

struct UserText {
    TextId id = TextId::Plain;
    std::vector<std::string> arguments;
};

// A text of its own (already worded), shown as it stands.
inline UserText plainText(std::string text) {
    return {TextId::Plain, {std::move(text)}};
}

// The English pattern of an identity, "%1", "%2"... standing for its arguments; "%1" for `Plain`.
const char* englishPattern(TextId id);
// The pattern with each "%n" replaced by the n-th argument (arguments are not searched for markers).
std::string fillPattern(std::string_view pattern, const std::vector<std::string>& arguments);
std::string englishText(const UserText& text);

} // namespace velmor
