#pragma once
// The program's start and end: the main window runs until it is closed, then the program exits
// with 0.

// The program takes no arguments. Qt reads its own options (-reverse, -style, -platform, ...)
// from whatever it is given, so it is given the program's name alone.
int RunProgram(int argc, char** argv);
