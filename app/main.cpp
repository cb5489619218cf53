// Qelvo视频助手: the main window runs until it is closed; the program then exits with 0.

#include "app/Program.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }
