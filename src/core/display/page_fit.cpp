// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/page_fit.hpp"

#include "base/numbers.hpp"

namespace velmor {

namespace {
int rounded(double value) {
    return static_cast<int>(roundToInt(value));
}
} // namespace

PageLayout fitPage(int imageWidth, int imageHeight, int pageWidth, int pageHeight, int titleWidth) {
    PageLayout layout;
    const double pw = pageWidth, ph = pageHeight;
    // With any size zero or negative the image rectangle stays all zeros, but the title and
    // caption are still placed.
    if (imageWidth > 0 && imageHeight > 0 && pageWidth > 0 && pageHeight > 0) {
        const double iw = imageWidth, ih = imageHeight;
        int w = pageWidth, h = pageHeight;
        // The image fills the page side its proportions allow. A 200x100 image on a 1000x1000 page
        // has ratio 2 > 1, so h = 500 and w = 1000. At 90 % that is 900x450, placed at left 50,
        // top 275.
        if (iw / ih > pw / ph)
            h = rounded(ih * pw / iw);
        else
            w = rounded(iw * ph / ih);
        w = rounded(w * 90.0 / 100.0);
        h = rounded(h * 90.0 / 100.0);
        layout.image = {rounded((pw - w) / 2), rounded((ph - h) / 2), w, h};
    }
    // The margin is a fiftieth of the page height. The title sits one margin from the top, the
    // caption three margins from the bottom.
    const int margin = rounded(ph / 50);
    layout.title = {rounded((pw - titleWidth) / 2), margin};
    layout.caption = {rounded(pw / 50), pageHeight - 3 * margin};
    return layout;
}

} // namespace velmor
