// The installer's executable. Until the installer lands it only says so.
#include <cstdio>

int main() {
  std::puts("INSTAL version 1.00 - not built yet");
  return 1;
}
