// Start-up, the 10 ms pass and the end of the run, split so that tests can step passes.
#pragma once

int App_Main(int argc, char** argv);
