/*
 * Hands the command line to Application::Main and exits with its result.
 */
#include "App/Application.h"

int main(int argc, char** argv) {
    return Quillbarrow::App::Application::Main(argc, argv);
}
