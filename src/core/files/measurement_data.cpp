#include "files/measurement_data.hpp"

namespace velmor {

void MeasurementSeries::ClearSeries() {
    MeasurementTimes.clear();
    MeasurementTimes.shrink_to_fit();
    for (auto& array : values_) {
        array.clear();
        array.shrink_to_fit();
    }
}

void MeasurementSeries::GrowSeries() {
    MeasurementTimes.push_back(0.0);
    for (auto& array : values_)
        array.push_back(0.0);
}

void MeasurementSeries::reserve(std::size_t records) {
    MeasurementTimes.reserve(records);
    for (auto& array : values_)
        array.reserve(records);
}

std::size_t MeasurementSeries::byteSize() const noexcept {
    return (values_.size() + 1) * MeasurementTimes.size() * sizeof(double);
}

} // namespace velmor
