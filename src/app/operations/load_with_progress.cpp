#include "app/operations/load_with_progress.hpp"

#include "app/operations/qt_event_pump.hpp"
#include "app/operations/shown_window.hpp"
#include "files/measurement_loader.hpp"

namespace velmor {

bool loadWithProgress(const std::filesystem::path& file, MeasurementData& data, ProgressWindow& window,
                      UserInterface& ui, QtEventPump& pump) {
    ShownWindow shown(window);
    pump.pump(); // the window appears before the work starts
    int shownPercent = 0;
    LoadObserver observer;
    observer.progress = [&](int percent) {
        if (percent != shownPercent) {
            shownPercent = percent;
            window.setProgress(percent);
        }
        pump.poll();
        return true;
    };
    observer.warning = [&](const std::string& text) { ui.warn(text); };
    return LoadMeasurementFile(file, data, observer) == LoadResult::Loaded;
}

} // namespace velmor
