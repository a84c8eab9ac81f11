#pragma once

namespace natcomp {

// Puts a placeholder in place of a standard stream (input, output, error)
// that the program was started without, so that no file the program opens
// later takes its number and receives what is meant for the stream: writes
// to a missing output or error stream fail, and reads from a missing input
// fail, as they would on the closed stream. Called once at start.
void holdMissingStandardStreams();

}  // namespace natcomp
