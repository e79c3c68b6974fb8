// The program's entry: start-up, the main loop, and the end of the run.
#include "core/app.h"

int main(int argc, char** argv) { return App_Main(argc, argv); }
