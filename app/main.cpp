// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/application.hpp"

int main(int argc, char** argv) {
    // Hands the command line unchanged to the program and returns its exit status.
    return velmor::runVelmor(argc, argv);
}
