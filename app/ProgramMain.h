#pragma once

// Start-up routine of the program; returns the exit code.
int ProgramMain(int argc, char** argv);
