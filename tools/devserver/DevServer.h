#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "devserver/DevServerState.h"
#include "devserver/FormCodec.h"

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Tools {

class DropListener;

/// The development server: the game API, the master-data server and a time
/// service, answered from local files and a small in-memory state, bound to
/// 127.0.0.1 only. Fault modes make it answer slowly, drop connections or
/// answer nonsense so the client's failure paths can be exercised.
class DevServer final {
public:
    struct Options {
        /// 0 = any free port.
        int port = 0;
        /// Folder of master tables (NAME.json); empty = none served.
        std::filesystem::path dataDir;
        /// Added to the clock of the time service, in seconds.
        double timeOffset = 0.0;
        /// Every answer waits this long first.
        int delayMs = 0;
        /// Close every connection without answering.
        bool drop = false;
        /// Answer every request with a body that is neither JSON nor name=value.
        bool garbage = false;
        /// Answered by the forced-update check when the client is older
        /// than `storeVersion`; empty = no update is ever required.
        std::string forceUpdateUrl;
        std::string storeVersion;
        /// The compensation every user has waiting until it is cleared.
        std::int64_t compensation = 0;
        /// Where each request is written as one JSON line; null = nowhere.
        std::ostream* log = nullptr;
    };

    /// One request as received: fields decoded, in the order sent.
    struct Received {
        std::string method;
        std::string path;
        FormCodec::Fields fields;
    };

    explicit DevServer(Options options);
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;
    DevServer(DevServer&&) = delete;
    DevServer& operator=(DevServer&&) = delete;
    /// Stops serving and waits for the serving thread.
    ~DevServer();

    /// Binds 127.0.0.1:port; returns the bound port, or -1 on failure.
    int Bind();
    /// Serves until `Stop`, on the calling thread. Needs a successful `Bind`.
    void Serve();
    /// `Bind`, then `Serve` on a thread of its own; returns the port or -1.
    int Start();
    /// Ends `Serve` (and its thread); waiting answers are cut short.
    void Stop();

    int port() const { return boundPort; }
    /// "http://127.0.0.1:<port>/".
    std::string baseUrl() const;
    /// Every request received so far, in arrival order.
    std::vector<Received> received() const;
    DevServerState& state() { return userState; }

    /// True when the dotted version `current` is below `store`, compared
    /// number by number ("1.9" < "1.10"); missing parts count as 0.
    static bool VersionBelow(const std::string& current, const std::string& store);
    /// A master table name: letters, digits and underscores only.
    static bool IsTableName(const std::string& name);

private:
    void _Routes();
    std::function<void(const httplib::Request&, httplib::Response&)> _Handler(
        std::function<void(const httplib::Request&, httplib::Response&)> answer);
    void _Record(const std::string& method, const std::string& path, const FormCodec::Fields& fields);
    /// Sleeps for the configured delay unless the server stops first.
    void _Delay();
    void _Api(const std::string& path, const httplib::Request& request, httplib::Response& response);
    void _Master(bool root, const httplib::Request& request, httplib::Response& response);
    void _Time(httplib::Response& response);

    Options options;
    DevServerState userState;
    std::unique_ptr<httplib::Server> server;
    std::unique_ptr<DropListener> dropListener;
    std::thread thread;
    int boundPort = -1;

    mutable std::mutex logMutex;
    std::vector<Received> log;

    std::mutex stopMutex;
    std::condition_variable stopSignal;
    bool stopping = false;
};

} // namespace Tools
