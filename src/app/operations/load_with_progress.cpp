// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operations/load_with_progress.hpp"

#include "app/operations/shown_window.hpp"
#include "files/measurement_loader.hpp"

namespace velmor {

// The ShownWindow guard shows the window for the length of the load; each percent the loader
// reports goes to the bar and the callback answers true, and only LoadResult::Loaded counts as
// success.
bool loadWithProgress(const std::filesystem::path& file, MeasurementData& data, ProgressWindow& window,
                      UserInterface& ui, const std::filesystem::path& shownName) {
    ShownWindow shown(window);
    LoadObserver observer;
    observer.progress = [&](int percent) {
        window.setProgress(percent);
        return true;
    };
    observer.shownName = shownName;
    return loadMeasurementFile(file, data, observer) == LoadResult::Loaded;
}

} // namespace velmor
