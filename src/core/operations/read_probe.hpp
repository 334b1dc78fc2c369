// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Read All Data": reads everything the probe holds (version, counter, record count, header, memory), turns
// the memory dump into the working measurement file "meas.mra" of the program directory and loads it. The
// same workflow runs in the desktop program, in `velmor-cli read` and in the tests; the caller owns the
// windows and the session state and acts on the result.
//
// Messages (through `ui`): "Connexion Failed !" (warning, also after the link's own "USB Peripheral Not
// Found." or "Cannot Open USB Driver."), "The probe memory is empty !" (information), "Fichier invalide"
// (warning), and after Cancel a note of how many records were kept.
//
// Cancel: the reading window's abortRequested() stops the memory stream at the next buffer. The complete
// records received until then are converted and loaded like a full reading (the result says how many);
// when none had arrived, nothing is converted and the data already loaded stay as they were.
//
// A request that fails ends the workflow with LinkError ("Reading the probe failed: ...", or what the memory
// transfer says), the loaded data untouched. The probe is disconnected and the reading and calculation
// windows are closed on every path, also when an error (FileError, ConversionError, LinkError) ends the
// workflow; the error is then passed on to the caller's general error handler.

#include "data/labels.hpp"
#include "files/measurement_data.hpp"
#include "interaction/progress_window.hpp"
#include "operations/probe_connection.hpp"
#include "operations/reading_progress.hpp"

#include <filesystem>
#include <string>

namespace velmor {

class ProbeLink;
class UserInterface;

inline constexpr const char* kWorkingFileName = "meas.mra";
// The records of the probe's memory as they came, without their padding: what the dump conversion reads.
inline constexpr const char* kMemoryDumpName = "meas.tmp";

struct ReadProbeContext {
    // The link carries the transport, the clock and the event pump the waits run on.
    ProbeLink& link;
    // Where the memory dump "meas.tmp" and the working file "meas.mra" are written.
    std::filesystem::path programDirectory;
    // The loaded data: the header, version and counter read from the probe go here, and the series once
    // the working file is loaded.
    MeasurementData& data;
    // Labels written into the measurement file's header lines.
    const Labels& labels;
    UserInterface& ui;
    // Shown only when there is memory to read: counters, next maintenance, the conversion's progress, Cancel.
    ReadingProgress& readingWindow;
    // The loader's progress; none for no window.
    ProgressWindow* calculationWindow = nullptr;
    // The working file's name in the loader's messages, when the user knows it by another (the tool's
    // output file); empty: its own.
    std::filesystem::path shownName = {};
};

enum class ReadProbeOutcome {
    ConnectionFailed, // nothing was read, nothing changed
    MemoryEmpty,      // version, counter and header were read into the data; no file was written
    Loaded,           // "meas.mra" was written and loaded
    InvalidFile,      // "meas.mra" was written but the loader refused it
};

struct ReadProbeResult {
    ReadProbeOutcome outcome = ReadProbeOutcome::ConnectionFailed;
    // Set the session state to Loaded and update the data menus.
    bool sessionLoaded = false;
    // Run the data-loaded hand-off (open the display dialog): more than one record was loaded.
    bool openDisplay = false;
    bool cancelled = false;
    int recordsExpected = 0; // the probe's record count
    int recordsRead = 0;     // records converted into the working file
};

ReadProbeResult readAllData(const ReadProbeContext& context);

// The reading window's next-maintenance text from master field 8 ("04/2008" gives "April 2008"), in English
// whatever the interface language; a value whose first two characters are not a month 1 to 12 is shown
// as it is.
std::string nextMaintenanceText(const std::string& value);

} // namespace velmor
