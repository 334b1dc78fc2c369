// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/base/user_texts.hpp"

#include <QCoreApplication>

namespace velmor {

namespace {
// This must equal the context literal written in every QT_TRANSLATE_NOOP of kWordings: the
// translation tools record that literal, and translate() looks a text up by context and source
// together.
constexpr const char* kContext = "velmor::UserText";

// Pairs an id with its English pattern. The %1, %2, %3 places are filled from the UserText's
// arguments in order, after translation.
struct Wording {
    TextId id;
    const char* pattern;
};
// clang-format off
constexpr Wording kWordings[] = {
    {TextId::PeripheralNotFound, QT_TRANSLATE_NOOP("velmor::UserText", "USB Peripheral Not Found.")},
    {TextId::CannotOpenDriver, QT_TRANSLATE_NOOP("velmor::UserText", "Cannot Open USB Driver.")},
    {TextId::AccessDeniedReason, QT_TRANSLATE_NOOP("velmor::UserText",
        "Access denied: install the udev rule (see README: \"Access to the probe\"), then plug the probe in "
        "again.%1")},
    {TextId::DeviceBusyReason, QT_TRANSLATE_NOOP("velmor::UserText",
        "Device busy: another program holds it. Close that program, then try again.%1")},
    {TextId::DeviceGoneReason, QT_TRANSLATE_NOOP("velmor::UserText", "The probe is gone: plug it in again.%1")},
    {TextId::TimedOutReason, QT_TRANSLATE_NOOP("velmor::UserText",
        "The probe did not answer in time: unplug it and plug it in again.%1")},
    {TextId::UsbError, QT_TRANSLATE_NOOP("velmor::UserText", "USB error: %1.")},
    {TextId::ConnectionFailed, QT_TRANSLATE_NOOP("velmor::UserText", "Connexion Failed !")},
    {TextId::MemoryEmpty, QT_TRANSLATE_NOOP("velmor::UserText", "The probe memory is empty !")},
    {TextId::NoRecordRead, QT_TRANSLATE_NOOP("velmor::UserText", "Reading cancelled: no record was read.")},
    {TextId::RecordsKeptAfterCancel, QT_TRANSLATE_NOOP("velmor::UserText",
        "Reading cancelled: the first %1 of %2 records were read and loaded.")},
    {TextId::InvalidProbeFile, QT_TRANSLATE_NOOP("velmor::UserText", "Fichier invalide")},
    {TextId::InitializationQuestion, QT_TRANSLATE_NOOP("velmor::UserText",
        "The selected measurement period is : %1 mn\r\nThe data memory of the probe will be erased !\n\rContinue ?")},
    {TextId::ProcessingData, QT_TRANSLATE_NOOP("velmor::UserText", "Processing Data... Please Wait !")},
    {TextId::CalculatingData, QT_TRANSLATE_NOOP("velmor::UserText", "Calculating Data. Please Wait...")},
    {TextId::ProbeDisconnected, QT_TRANSLATE_NOOP("velmor::UserText",
        "The probe was disconnected during the transfer; %1 bytes had arrived. Connect it again and repeat the "
        "reading.")},
    {TextId::OneBufferLost, QT_TRANSLATE_NOOP("velmor::UserText",
        "1 buffer of the transfer could not be read (%1); the data would be shifted. Repeat the reading.")},
    {TextId::BuffersLost, QT_TRANSLATE_NOOP("velmor::UserText",
        "%1 buffers of the transfer could not be read (%2); the data would be shifted. Repeat the reading.")},
    {TextId::HeaderEndedEarly, QT_TRANSLATE_NOOP("velmor::UserText",
        "The probe's header transfer ended early: %1 of %2 bytes arrived. Repeat the reading.")},
    {TextId::HeaderSensorCount, QT_TRANSLATE_NOOP("velmor::UserText",
        "The header announces %1 sensors; a probe header holds 0 to 15.")},
    {TextId::MemoryEndedEarly, QT_TRANSLATE_NOOP("velmor::UserText",
        "The probe's memory transfer ended early: %1 of %2 records arrived. Repeat the reading.")},
    {TextId::GoneWhileErasingParameters, QT_TRANSLATE_NOOP("velmor::UserText",
        "The probe was disconnected while it erased its parameters. Connect it again and repeat the operation.")},
    {TextId::GoneWhileErasingMemory, QT_TRANSLATE_NOOP("velmor::UserText",
        "The probe was disconnected while it erased its memory. Connect it again and repeat the operation.")},
    {TextId::RequestFailed, QT_TRANSLATE_NOOP("velmor::UserText",
        "request %1 to the probe failed: %2")},
    {TextId::ShortAnswer, QT_TRANSLATE_NOOP("velmor::UserText",
        "the probe answered request %1 with %2 bytes instead of %3")},
    {TextId::EraseNotFinished, QT_TRANSLATE_NOOP("velmor::UserText",
        "the probe did not answer again within %1 s of the erase")},
    {TextId::StreamRunning, QT_TRANSLATE_NOOP("velmor::UserText",
        "another transfer from the probe is still running; %1 was not sent")},
    {TextId::ClockYearOutOfRange, QT_TRANSLATE_NOOP("velmor::UserText",
        "The probe's clock holds the years 2000 to 2255 only, not %1.")},
    {TextId::ReadingProbeFailed, QT_TRANSLATE_NOOP("velmor::UserText",
        "Reading the probe failed: %1. The probe was released; nothing was changed.")},
    {TextId::ClockReadFailed, QT_TRANSLATE_NOOP("velmor::UserText",
        "Reading the probe's clock failed: %1.")},
    {TextId::ClockSetFailed, QT_TRANSLATE_NOOP("velmor::UserText",
        "Setting the probe's clock failed: %1. Its clock may be wrong: set it again.")},
    {TextId::ClockNotTaken, QT_TRANSLATE_NOOP("velmor::UserText",
        "The probe's clock reads %1 after it was set to %2: set it again.")},
    {TextId::StopFailed, QT_TRANSLATE_NOOP("velmor::UserText",
        "The probe did not accept the stop command: %1. It may still be recording.")},
    {TextId::StopBeforeInitializationFailed, QT_TRANSLATE_NOOP("velmor::UserText",
        "The probe did not accept the stop command: %1. Nothing else was sent: its parameters and memory are unchanged.")},
    {TextId::ParameterEraseFailed, QT_TRANSLATE_NOOP("velmor::UserText",
        "Erasing the probe's parameters failed: %1. Its parameters may be erased: write them again before it records.")},
    {TextId::ParameterWriteFailed, QT_TRANSLATE_NOOP("velmor::UserText",
        "Writing the parameters failed: %1. Its parameters were erased and not rewritten: write them again before it records.")},
    {TextId::ParameterCheckFailed, QT_TRANSLATE_NOOP("velmor::UserText",
        "Reading the parameters back failed: %1. The probe holds parameters that could not be checked: write them again.")},
    {TextId::ParametersDiffer, QT_TRANSLATE_NOOP("velmor::UserText",
        "The probe did not keep the parameters sent (%1): write them again before it records.")},
    {TextId::MemoryEraseFailed, QT_TRANSLATE_NOOP("velmor::UserText",
        "Erasing the probe's memory failed: %1. The probe holds its new parameters but is NOT recording: initialise it again.")},
    {TextId::StartFailed, QT_TRANSLATE_NOOP("velmor::UserText",
        "The probe did not accept the start command: %1. It is NOT recording: initialise it again.")},
    {TextId::SensorCheckFailed, QT_TRANSLATE_NOOP("velmor::UserText",
        "The sensor check failed: %1.")},
    {TextId::InvalidClockBytes, QT_TRANSLATE_NOOP("velmor::UserText",
        "the probe's clock answered %1, which is not a valid date and time")},
    {TextId::CannotOpenFile, QT_TRANSLATE_NOOP("velmor::UserText", "Cannot open %1: %2 (error %3)")},
    {TextId::CannotReadFile, QT_TRANSLATE_NOOP("velmor::UserText", "Cannot read %1: %2 (error %3)")},
    {TextId::CannotCreateFile, QT_TRANSLATE_NOOP("velmor::UserText", "Cannot create %1: %2 (error %3)")},
    {TextId::CannotWriteFile, QT_TRANSLATE_NOOP("velmor::UserText", "Cannot write %1: %2 (error %3)")},
    {TextId::CannotRenameFile, QT_TRANSLATE_NOOP("velmor::UserText", "Cannot rename %1: %2 (error %3)")},
    {TextId::CannotReplaceFile, QT_TRANSLATE_NOOP("velmor::UserText", "Cannot replace %1: %2 (error %3)")},
    {TextId::CannotCopyFile, QT_TRANSLATE_NOOP("velmor::UserText", "Cannot copy %1: %2 (error %3)")},
};

// Fixed texts of the probe workflows, shown as they stand (context "velmor"): listed here for lupdate.
[[maybe_unused]] constexpr const char* kWorkflowTexts[] = {
    QT_TRANSLATE_NOOP("velmor", "The radon threshold #2 must be greater than #1 !"),
    QT_TRANSLATE_NOOP("velmor", "The period is incorrect !"),
    QT_TRANSLATE_NOOP("velmor", "Initialization successful.\n\rPlease disconnect the probe."),
    QT_TRANSLATE_NOOP("velmor", "OK !"),
    QT_TRANSLATE_NOOP("velmor", "Stop the probe ?"),
    QT_TRANSLATE_NOOP("velmor", "The probe has been stopped."),
    QT_TRANSLATE_NOOP("velmor", "Stopping the Probe..."),
    QT_TRANSLATE_NOOP("velmor", "Deleting Parameters..."),
    QT_TRANSLATE_NOOP("velmor", "Sending Parameters..."),
    QT_TRANSLATE_NOOP("velmor", "Checking Parameters..."),
    QT_TRANSLATE_NOOP("velmor", "Deleting Data Memory..."),
    QT_TRANSLATE_NOOP("velmor", "Starting Acquisition ..."),
};
// clang-format on
} // namespace

// A straight search of kWordings in table order, so the first entry with a given id wins. An id
// the table does not list, Plain among them, gives nullptr, and wordUserText takes that as the
// sign to use the core's English.
const char* translatablePattern(TextId id) {
    for (const Wording& wording : kWordings)
        if (wording.id == id)
            return wording.pattern;
    return nullptr;
}

// There are three ways to word a text. A Plain text carries its whole wording as its first
// argument and is translated in context "velmor", where kWorkflowTexts lists the fixed workflow
// messages. An id with no pattern here is shown in the core's English. Any other id has its
// pattern translated, then filled.
QString wordUserText(const UserText& text) {
    if (text.id == TextId::Plain)
        return QCoreApplication::translate("velmor", text.arguments.empty() ? "" : text.arguments[0].c_str());
    const char* pattern = translatablePattern(text.id);
    if (!pattern)
        return QString::fromStdString(englishText(text));
    // Translating before filling lets a translation move the %1 and %2 places. Arguments such as
    // file names and system messages stay as given.
    const QString translated = QCoreApplication::translate(kContext, pattern);
    // For example, CannotOpenFile with the arguments "a.mra", "No such file or directory" and "2"
    // gives "Cannot open a.mra: No such file or directory (error 2)". The text goes through
    // std::string as UTF-8 and back.
    return QString::fromStdString(fillPattern(translated.toStdString(), text.arguments));
}

// An operation name is looked up in the same context as the patterns. translate() gives back the
// English source when no translation is found, so a name without an entry shows as given.
QString wordOperation(const std::string& english) {
    return QCoreApplication::translate(kContext, english.c_str());
}

} // namespace velmor
