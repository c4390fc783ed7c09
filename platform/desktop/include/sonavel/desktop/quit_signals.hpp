// The signals that ask a desktop program to end (SIGTERM from `kill` or a logout, SIGINT from a
// terminal's Ctrl+C, SIGHUP when the terminal closes) end the program as closing its window does:
// the event loop quits and the program's own teardown runs, so that every backend is taken down
// and the settings store closed. A second such signal while that teardown runs ends the program at
// once, as the signal does by default.
#pragma once

namespace sonavel::desktop {

// Installs the handlers, process-wide: whichever thread takes a signal only notes it. A signal that
// arrives before watchQuitSignals() is acted on once the event loop runs. Call before the
// QApplication is made (the toolkit's threads start with it), once.
void installQuitSignals();

// Quits the QApplication's event loop, which must exist, on each signal noted. Call once, after
// installQuitSignals().
void watchQuitSignals();

}  // namespace sonavel::desktop
