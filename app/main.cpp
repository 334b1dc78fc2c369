#include "app/shell/application.hpp"

int main(int argc, char** argv) {
    return velmor::runVelmor(argc, argv);
}
