// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/series_processing.hpp"

#include <algorithm>

namespace velmor {

SmoothingSplit splitSmoothing(int width) noexcept {
    const int w = std::max(width, 1);
    const int half = w / 2;
    return {half, w % 2 == 0 ? half - 1 : half};
}

std::size_t groupCount(std::size_t measurements, int cumulation) noexcept {
    const auto size = static_cast<std::size_t>(std::max(cumulation, 1));
    const std::size_t whole = measurements / size;
    const std::size_t twiceRest = 2 * (measurements % size);
    if (twiceRest > size || (twiceRest == size && whole % 2 == 1))
        return whole + 1;
    return whole;
}

std::vector<double> cumulateGroups(std::span<const double> values, int cumulation, bool peakFilter,
                                   int peakFactor) {
    const std::size_t length = values.size();
    const auto size = static_cast<std::size_t>(std::max(cumulation, 1));
    // The values as they count, the peaks flattened. The neighbours compared are always the values as
    // measured; the first and the last value have only one neighbour and are never flattened.
    std::vector<double> counted(values.begin(), values.end());
    if (peakFilter && length > 2) {
        const double factor = peakFactor;
        for (std::size_t i = 1; i + 1 < length; ++i) {
            const double previous = values[i - 1];
            const double next = values[i + 1];
            const bool peak = values[i] > factor * previous && values[i] > factor * next;
            counted[i] = peak ? (previous + next) / 2 : values[i];
        }
    }
    if (size == 1)
        return counted; // one measurement per group: the means are the values
    std::vector<double> means(groupCount(length, cumulation));
    for (std::size_t g = 0; g < means.size(); ++g) {
        const std::size_t first = g * size;
        const std::size_t end = std::min(first + size, length);
        double sum = 0;
        for (std::size_t i = first; i < end; ++i)
            sum += counted[i];
        means[g] = sum / static_cast<double>(end - first);
    }
    return means;
}

namespace {

// The smoothed values of groups first to first + out.size() - 1.
void smoothInto(std::span<const double> groupMeans, int width, std::size_t first, std::span<double> out) {
    const SmoothingSplit split = splitSmoothing(width);
    const auto before = static_cast<std::size_t>(split.before);
    const auto after = static_cast<std::size_t>(split.after);
    const std::size_t windowSize = before + after + 1;
    const std::size_t count = groupMeans.size();
    const std::size_t end = first + out.size();
    // Every mean is summed afresh over its own window, in the window's order, so that no running sum drifts
    // along 65,535 groups. Near both ends the window is cut to the groups that exist.
    auto windowMean = [&](std::size_t group) {
        const std::size_t low = group >= before ? group - before : 0;
        const std::size_t high = std::min(count - 1, group + after);
        double sum = 0;
        for (std::size_t j = low; j <= high; ++j)
            sum += groupMeans[j];
        return sum / static_cast<double>(high - low + 1);
    };
    const std::size_t wholeEnd = std::min(end, count > after ? count - after : 0); // whole windows before it
    std::size_t c = first;
    for (; c < std::min(before, end); ++c)
        out[c - first] = windowMean(c);
    // Whole windows four at a time: four independent sums, each with the same additions in the same order
    // as alone, so the results are those of windowMean.
    for (; c + 4 <= wholeEnd; c += 4) {
        const double* window = groupMeans.data() + (c - before);
        double sums[4] = {0, 0, 0, 0};
        for (std::size_t o = 0; o < windowSize; ++o)
            for (std::size_t lane = 0; lane < 4; ++lane)
                sums[lane] += window[o + lane];
        for (std::size_t lane = 0; lane < 4; ++lane)
            out[c - first + lane] = sums[lane] / static_cast<double>(windowSize);
    }
    for (; c < end; ++c)
        out[c - first] = windowMean(c);
}

} // namespace

std::vector<double> smoothGroups(std::span<const double> groupMeans, int width) {
    std::vector<double> smoothed(groupMeans.size());
    smoothInto(groupMeans, width, 0, smoothed);
    return smoothed;
}

PlottedSeries drawSeries(std::span<const double> values, std::span<const DateTime> times,
                         const SeriesSettings& settings) {
    const std::size_t length = std::min(values.size(), times.size());
    const auto size = static_cast<std::size_t>(std::max(settings.cumulation, 1));
    // Without cumulation or filter the group means are the values themselves.
    std::vector<double> cumulated;
    std::span<const double> means = values.first(length);
    if (size > 1 || settings.peakFilter) {
        cumulated = cumulateGroups(means, settings.cumulation, settings.peakFilter, settings.peakFactor);
        means = cumulated;
    }
    auto inRange = [&](std::size_t group) {
        const DateTime time = times[group * size];
        return time >= settings.displayStart && time <= settings.displayEnd;
    };
    // Every group's first measurement exists: (G - 1) x cumulation < L since G <= L / cumulation + 1/2.
    std::size_t first = 0;
    while (first < means.size() && !inRange(first))
        ++first;
    PlottedSeries plotted;
    if (first == means.size())
        return plotted;
    std::size_t last = means.size() - 1;
    while (!inRange(last))
        --last;
    plotted.firstShownGroup = static_cast<int>(first);

    std::vector<double> smoothed(last - first + 1);
    smoothInto(means, settings.smoothing, first, smoothed);
    PlotPoints& points = plotted.points;
    points.x.reserve(smoothed.size());
    for (std::size_t c = first; c <= last; ++c)
        if (inRange(c))
            points.x.push_back(times[c * size]);
    if (points.x.size() == smoothed.size()) {
        points.y = std::move(smoothed); // the usual case: time stamps in order, every group between in range
        return plotted;
    }
    points.y.reserve(points.x.size());
    for (std::size_t c = first; c <= last; ++c)
        if (inRange(c))
            points.y.push_back(smoothed[c - first]);
    return plotted;
}

PlotPoints drawArea(std::span<const double> values, std::span<const DateTime> times, DateTime displayStart,
                    DateTime displayEnd) {
    const std::size_t length = std::min(values.size(), times.size());
    auto inRange = [&](std::size_t k) { return times[k] >= displayStart && times[k] <= displayEnd; };
    std::size_t count = 0;
    for (std::size_t k = 0; k < length; ++k)
        count += inRange(k) ? 1 : 0;
    PlotPoints points;
    points.x.reserve(count);
    points.y.reserve(count);
    for (std::size_t k = 0; k < length; ++k)
        if (inRange(k))
            points.add(times[k], values[k]);
    return points;
}

} // namespace velmor
