/*
 * Hands the command line to app::runDesktop, whose result becomes the exit code.
 */
#include "app/ui/StartupSequence.h"

int main(int argc, char **argv)
{
    return app::runDesktop(argc, argv);
}
