#pragma once

namespace shapes {

// Who draws the shape; each caller has its own size factor, font size and pen.
enum class DrawMode : int {
    Editor = 0,     // factor 1.0, font as set, black, the selected rib red
    OrderItem = 1,  // factor 1.5, size 9, pen 2 maroon
    Ticket = 2,     // factor 1.0, font as set, black
    OrderSheet = 3, // factor 1.5, size 9 never bold, pen 1 black
    Catalogue = 9,  // factor 1.5, size 9, pen 2 maroon, no dimension texts
};

// The mode for its number; false for a number that is no mode.
bool drawModeFromInt(int value, DrawMode &mode);

} // namespace shapes
