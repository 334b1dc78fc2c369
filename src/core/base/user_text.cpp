// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/user_text.hpp"

namespace velmor {

// Maps each identity to its English wording. The markers "%1", "%2" show where fillPattern puts
// the arguments, in order. Each case needs as many markers as the arguments its identity is given,
// or a marker with no argument is shown as it stands.
const char* englishPattern(TextId id) {
    switch (id) {
    case TextId::Plain:
        // The one argument is the whole text, so the wording from plainText passes through
        // unchanged.
        return "%1";
    case TextId::PeripheralNotFound:
        return "USB Peripheral Not Found.";
    case TextId::CannotOpenDriver:
        return "Cannot Open USB Driver.";
    case TextId::AccessDeniedReason:
        // The reason patterns end in "%1" with no space before it. The argument brings its own
        // leading space and brackets, or is empty, in which case the sentence simply ends at its
        // full stop.
        return "Access denied: install the udev rule (see README: \"Access to the probe\"), then plug the "
               "probe "
               "in again.%1";
    case TextId::DeviceBusyReason:
        return "Device busy: another program holds it. Close that program, then try again.%1";
    case TextId::DeviceGoneReason:
        return "The probe is gone: plug it in again.%1";
    case TextId::TimedOutReason:
        return "The probe did not answer in time: unplug it and plug it in again.%1";
    case TextId::UsbError:
        // The transport's description is followed by a full stop here, so it should not end with
        // one itself.
        return "USB error: %1.";
    case TextId::ConnectionFailed:
        return "Connexion Failed !";
    case TextId::MemoryEmpty:
        return "The probe memory is empty !";
    case TextId::NoRecordRead:
        return "Reading cancelled: no record was read.";
    case TextId::RecordsKeptAfterCancel:
        // There are two arguments: the records read, then the records expected. With {"40", "100"}
        // this reads "the first 40 of 100 records".
        return "Reading cancelled: the first %1 of %2 records were read and loaded.";
    case TextId::InvalidProbeFile:
        return "Fichier invalide";
    case TextId::InitializationQuestion:
        // The text carries its own carriage returns and line feeds, so the question is split over
        // three lines wherever these are honoured.
        return "The selected measurement period is : %1 mn\r\nThe data memory of the probe will be erased "
               "!\n\r"
               "Continue ?";
    case TextId::ProcessingData:
        return "Processing Data... Please Wait !";
    case TextId::CalculatingData:
        return "Calculating Data. Please Wait...";
    case TextId::ProbeDisconnected:
        return "The probe was disconnected during the transfer; %1 bytes had arrived. Connect it again and "
               "repeat the reading.";
    case TextId::OneBufferLost:
        return "1 buffer of the transfer could not be read (%1); the data would be shifted. Repeat the "
               "reading.";
    case TextId::BuffersLost:
        // Unlike OneBufferLost, the first argument here is the count of buffers and the second is
        // the last failure.
        return "%1 buffers of the transfer could not be read (%2); the data would be shifted. Repeat the "
               "reading.";
    case TextId::HeaderEndedEarly:
        return "The probe's header transfer ended early: %1 of %2 bytes arrived. Repeat the reading.";
    case TextId::HeaderSensorCount:
        return "The header announces %1 sensors; a probe header holds 0 to 15.";
    case TextId::MemoryEndedEarly:
        return "The probe's memory transfer ended early: %1 of %2 records arrived. Repeat the reading.";
    case TextId::GoneWhileErasingParameters:
        return "The probe was disconnected while it erased its parameters. Connect it again and repeat the "
               "operation.";
    case TextId::GoneWhileErasingMemory:
        return "The probe was disconnected while it erased its memory. Connect it again and repeat the "
               "operation.";
    case TextId::RequestFailed:
        return "request %1 to the probe failed: %2";
    case TextId::ShortAnswer:
        // There are three arguments, in this order: the request, the bytes received, the bytes
        // needed.
        return "the probe answered request %1 with %2 bytes instead of %3";
    case TextId::EraseNotFinished:
        return "the probe did not answer again within %1 s of the erase";
    case TextId::StreamRunning:
        return "another transfer from the probe is still running; %1 was not sent";
    case TextId::ClockYearOutOfRange:
        return "The probe's clock holds the years 2000 to 2255 only, not %1.";
    case TextId::ReadingProbeFailed:
        return "Reading the probe failed: %1. The probe was released; nothing was changed.";
    case TextId::ClockReadFailed:
        return "Reading the probe's clock failed: %1.";
    case TextId::ClockSetFailed:
        return "Setting the probe's clock failed: %1. Its clock may be wrong: set it again.";
    case TextId::ClockNotTaken:
        return "The probe's clock reads %1 after it was set to %2: set it again.";
    case TextId::StopFailed:
        return "The probe did not accept the stop command: %1. It may still be recording.";
    case TextId::StopBeforeInitializationFailed:
        return "The probe did not accept the stop command: %1. Nothing else was sent: its parameters and memory are unchanged.";
    case TextId::ParameterEraseFailed:
        return "Erasing the probe's parameters failed: %1. Its parameters may be erased: write them again before it records.";
    case TextId::ParameterWriteFailed:
        return "Writing the parameters failed: %1. Its parameters were erased and not rewritten: write them again before it records.";
    case TextId::ParameterCheckFailed:
        return "Reading the parameters back failed: %1. The probe holds parameters that could not be checked: write them again.";
    case TextId::ParametersDiffer:
        return "The probe did not keep the parameters sent (%1): write them again before it records.";
    case TextId::MemoryEraseFailed:
        return "Erasing the probe's memory failed: %1. The probe holds its new parameters but is NOT recording: initialise it again.";
    case TextId::StartFailed:
        return "The probe did not accept the start command: %1. It is NOT recording: initialise it again.";
    case TextId::SensorCheckFailed:
        return "The sensor check failed: %1.";
    case TextId::InvalidClockBytes:
        return "the probe's clock answered %1, which is not a valid date and time";
    case TextId::CannotOpenFile:
        // The file patterns share one argument order: the file, then the system's reason, then its
        // error number.
        return "Cannot open %1: %2 (error %3)";
    case TextId::CannotReadFile:
        return "Cannot read %1: %2 (error %3)";
    case TextId::CannotCreateFile:
        return "Cannot create %1: %2 (error %3)";
    case TextId::CannotWriteFile:
        return "Cannot write %1: %2 (error %3)";
    case TextId::CannotRenameFile:
        return "Cannot rename %1: %2 (error %3)";
    case TextId::CannotReplaceFile:
        return "Cannot replace %1: %2 (error %3)";
    case TextId::CannotCopyFile:
        return "Cannot copy %1: %2 (error %3)";
    }
    // Reached only for a value outside the enumerators, such as a cast integer. It is then treated
    // like Plain and shows its first argument.
    return "%1";
}

// Scans the pattern once, left to right. Arguments are appended to the output and never rescanned,
// so an argument holding "%2" is shown as typed.
std::string fillPattern(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Holds the character after the current one, or NUL at the end of the pattern, so a
        // trailing '%' is copied as it is.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Gives the zero-based argument slot for a digit. For a non-digit it wraps to a large
        // value, but it is only used after the digit test below.
        const std::size_t index = static_cast<std::size_t>(next - '1');
        // Only one digit is read, so at most nine arguments can be placed, and "%10" gives the
        // first argument followed by '0'. A marker whose argument is missing, or "%0", is copied
        // literally.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            text += arguments[index];
            // Skips the digit so that it is not copied after the argument.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string englishText(const UserText& text) {
    // Example: RecordsKeptAfterCancel with {"3", "7"} gives "Reading cancelled: the first 3 of 7
    // records were read and loaded."
    return fillPattern(englishPattern(text.id), text.arguments);
}

} // namespace velmor
