/* The anchor of the plain start-up figure: a C program that writes one line. */
#include <stdio.h>

int main(void) {
  puts("hello, world");
  return 0;
}
