// The shipped game, headless: starts the engine, loads the start scene of the edition from the
// asset folder, steps frames at a fixed step, saves at quit and prints a short summary.

#include "apps/tessarks/GameApp.h"

int main(int argc, char** argv) { return Qorv::GameMain(argc, argv); }
