/*
 * Hands run_program to run_on_linux and returns the result as exit code.
 */
#include "platform/posix/linux_machine.h"
#include "shell/program.h"

int main() {
    return tq83rd::run_on_linux(tq83rd::run_program);
}
