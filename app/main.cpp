/*
 * Parses the command line, then runs the app unless parsing asked to stop.
 */
#include "app/App.h"

int main(int argc, char** argv) {
    AppOptions options;
    bool stop = false;
    int code = ParseAppOptions(argc, argv, options, stop);
    if (stop) return code;
    return RunApp(options);
}
