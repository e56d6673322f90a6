#pragma once

class QWidget;

namespace app {

class frmMainMenu;

// The desktop program from start to end: single instance, splash, local folders, data module,
// first-run creation, language, login, main menu, message loop. Returns the process exit code.
int runDesktop(int &argc, char **argv);

// Creates the working windows (once, as children of the main menu) and hooks them into its buttons.
// Each subsystem adds one line to WorkingWindows.cpp.
void registerWorkingWindows(frmMainMenu &menu);

} // namespace app
