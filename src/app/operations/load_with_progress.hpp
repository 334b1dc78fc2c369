// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads a measurement file while a progress window shows how far the load has come (the window lets events
// through as it goes).

#include "files/measurement_data.hpp"
#include "interaction/progress_window.hpp"
#include "interaction/user_interface.hpp"

#include <filesystem>

namespace velmor {

// True if the file was loaded; false if it is not a measurement file. Errors of the load propagate, with the
// window closed; they name the file as `shownName` when one is given (the user's file, not its working copy).
bool loadWithProgress(const std::filesystem::path& file, MeasurementData& data, ProgressWindow& window,
                      UserInterface& ui, const std::filesystem::path& shownName = {});

} // namespace velmor
