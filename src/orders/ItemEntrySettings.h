#pragma once

namespace base {
class Settings;
}

namespace orders {

// The item entry window's keys of the settings file.
struct ItemEntrySettings
{
    // The window starts with "length from the shape" checked: the key holds the integer 1.
    bool lengthFromShape = false;
    // The longest stock bar in metres; anything but a number within the bar-length bounds keeps the
    // default.
    double maxBarLength = 0;

    static ItemEntrySettings fromSettings(const base::Settings &settings);
};

} // namespace orders
