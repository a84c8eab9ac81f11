#pragma once

namespace natcomp {

// Hooks for the start-up benchmark (scripts/bench-startup.sh), asked for
// through the environment variable NATCOMP_BENCH; without it nothing
// happens. Values:
//   first-frame  the program ends right after the splash's first frame is
//                painted;
//   open:N       when the menu shows, its option N (1 to 4) is chosen and
//                Enter pressed 250 ms later (about the quickest a person
//                reacts); the time from that key to the chosen
//                calculator's first painted frame is printed on standard
//                error as "open-us N", and the program ends.
void startBenchmarkIfAsked();

}  // namespace natcomp
