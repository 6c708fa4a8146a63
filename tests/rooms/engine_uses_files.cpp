// Must not compile with the include roots of the rules' room: the rules write no files.
#include "files/plain_file.h"

int main() { return 0; }
