#pragma once

class QWidget;

namespace app {

// The desktop program from start to end: single instance, splash, local folders, data module,
// first-run creation, language, login, main menu, message loop. Returns the process exit code.
int runDesktop(int &argc, char **argv);

} // namespace app
