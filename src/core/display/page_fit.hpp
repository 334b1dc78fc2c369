// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the printed page puts the main window's image, the title and the caption (printer pixels).

namespace velmor {

struct PageRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct PagePoint {
    int x = 0;
    int y = 0;
};

struct PageLayout {
    PageRect image; // empty when the image has no size
    PagePoint title;
    PagePoint caption;
};

// The image fitted to the page keeping its proportions, scaled to 90 % and centred; the title centred near
// the top, the caption near the bottom left. titleWidth is the printed width of the title.
PageLayout fitPage(int imageWidth, int imageHeight, int pageWidth, int pageHeight, int titleWidth);

} // namespace velmor
