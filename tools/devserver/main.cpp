// Development server for the game's HTTP flows; see DevServer.h.

#include <csignal>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <pthread.h>

#include "devserver/DevServer.h"

// Sets up options, log and signal mask in that order, then starts the server and sleeps until
// SIGINT or SIGTERM. Returns 1 when the log file cannot be opened or the port cannot be bound.
int main(int argc, char** argv)
{
    CLI::App app{"Serves the game API, the master data and a time service on 127.0.0.1."};
    Tools::DevServer::Options options;
    std::string logPath;
    app.add_option("--port", options.port, "Port on 127.0.0.1; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data", options.dataDir, "Folder of master tables (NAME.json)")->check(CLI::ExistingDirectory);
    app.add_option("--time-offset", options.timeOffset, "Seconds added to the time service's clock");
    app.add_option("--delay-ms", options.delayMs, "Wait this long before every answer")->check(CLI::NonNegativeNumber);
    app.add_flag("--drop", options.drop, "Close connections without answering");
    app.add_flag("--garbage", options.garbage, "Answer nonsense bodies");
    app.add_option(
        "--force-update-url", options.forceUpdateUrl, "Store address sent to clients older than --store-version");
    app.add_option("--store-version", options.storeVersion, "Version in the store, e.g. 1.2.0");
    app.add_option("--compensation", options.compensation, "Gems every user has waiting as compensation");
    app.add_option("--log", logPath, "Write each request as a JSON line to this file instead of stdout");
    // Fills the variables bound above. On a bad argument or --help the macro returns from main, so
    // nothing below runs.
    CLI11_PARSE(app, argc, argv);

    // Declared before the server, so it is destroyed after it: options.log may point here.
    std::ofstream logFile;
    if (!logPath.empty()) {
        logFile.open(logPath, std::ios::app);
        if (!logFile) {
            std::cerr << "devserver: cannot open log file " << logPath << "\n";
            return 1;
        }
        options.log = &logFile;
    } else {
        options.log = &std::cout;
    }

    // The signals are taken by this thread with sigwait, so the serving
    // threads (which inherit the mask) never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Has to come before Start, because threads copy the mask when they are created. A signal that
    // arrives before sigwait stays pending and is taken there, instead of ending the process
    // without Stop.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Tools::DevServer server(options);
    const int port = server.Start();
    if (port < 0) {
        std::cerr << "devserver: cannot bind 127.0.0.1:" << options.port << "\n";
        return 1;
    }
    // Prints the port Start returned, not the requested one, which may be 0. endl flushes, so a
    // script reading a pipe sees the line at once.
    std::cout << "listening on 127.0.0.1:" << port << std::endl;

    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
    return 0;
}
