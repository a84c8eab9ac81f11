#include "app/WindowProgram.h"
#include "cli/commands/CommandLine.h"
#include "core/runtime/HomeFolder.h"
#include "core/runtime/StandardStreams.h"

// natcomp: the command line on Qt Core alone, so that a command loads no
// window library. The windows (no subcommand) and the sheet, which needs
// Qt Gui, are the window program's: natcomp gives way to it with the same
// arguments.
int main(int argc, char* argv[])
{
    natcomp::holdMissingStandardStreams();
    if (!natcomp::isCommandLine(argc, argv) || natcomp::asksForSheet(argc, argv))
        return natcomp::execWindowProgram(argv);
    natcomp::settleHomeVariable();
    return natcomp::runCommandLine(argc, argv);
}
