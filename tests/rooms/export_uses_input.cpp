// Must not compile with the include roots of the export room: exports never read a printout.
#include "input/input_file.h"

int main() { return 0; }
