// Compiles with the include roots of the rules' room: it may use the text room below it.
#include "engine/views.h"
#include "text/line_list.h"

int main() { return 0; }
