// Placeholder until the batch tool lands.
#include <cstdio>

int main() {
  std::puts("auswerten-cli");
  return 0;
}
