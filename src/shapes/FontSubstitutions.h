#pragma once

namespace shapes {

// Maps the Windows font names the drawings and pages are laid out in (Tahoma, Arial, Courier New) to
// installed fonts with close metrics that also carry Hebrew and Arabic. Safe to call any number of times.
void installFontSubstitutions();

} // namespace shapes
