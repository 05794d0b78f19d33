/*
 * Answers the game client's HTTP requests on loopback from table files and in-memory user state,
 * or drops them, as the options say. Bind sets up one of two back ends, an httplib server or a
 * DropListener, and Serve, Start and Stop act on whichever pointer is set. With httplib, a routed
 * request passes through the wrapper made by _Handler, which records it, waits and may garble the
 * answer, before _Api, _Master or _Time replies. Handlers can run in parallel, so the log has its
 * own mutex, while the stop flag shares another with the waiting delays.
 */
#include "devserver/DevServer.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <sstream>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "devserver/DropListener.h"

namespace Tools {

namespace {

constexpr const char* TextType = "text/plain; charset=utf-8";
constexpr const char* JsonType = "application/json";
// Neither JSON nor a name=value answer, so every parser of the client fails.
constexpr const char* GarbageBody = "#!garbage<>{[ 0xDEAD ]] not an answer";

// Accepts a whole decimal number or nothing: "-3" gives -3, while "12x", "+5", " 5" and an empty
// text give no value, and so does a number beyond 64 bits.
std::optional<std::int64_t> ParseInt(const std::string& text)
{
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

void Answer(httplib::Response& response, int status, const std::string& body, const char* type = TextType)
{
    response.status = status;
    response.set_content(body, type);
}

// Takes the raw query after the first '?': "/a?x=1" gives "x=1", and a target without a '?' gives
// an empty string.
std::string QueryOf(const std::string& target)
{
    const std::size_t mark = target.find('?');
    return mark == std::string::npos ? std::string{} : target.substr(mark + 1);
}

} // namespace

// userState reads the member `options`, not the moved-from parameter; this works because the
// header declares `options` before `userState`.
DevServer::DevServer(Options serverOptions)
    : options(std::move(serverOptions))
    , userState(options.compensation)
{
}

DevServer::~DevServer()
{
    // The serving thread uses the members, so it has to be joined before they are destroyed;
    // destroying a joinable std::thread would also end the program.
    Stop();
}

int DevServer::Bind()
{
    // Drop mode returns before an httplib server or its routes exist, so it takes precedence over
    // garbage mode and no endpoint code runs.
    if (options.drop) {
        dropListener = std::make_unique<DropListener>();
        boundPort = dropListener->Bind(options.port);
        return boundPort;
    }
    server = std::make_unique<httplib::Server>();
    // One request per connection: an idle kept-alive connection would hold
    // a worker, and with it Stop, for the whole keep-alive time.
    server->set_keep_alive_max_count(1);
    _Routes();
    // httplib picks a free port through a separate call that returns the port, while bind_to_port
    // only reports success, hence the mapping to the port or -1.
    if (options.port == 0) {
        boundPort = server->bind_to_any_port("127.0.0.1");
    } else {
        boundPort = server->bind_to_port("127.0.0.1", options.port) ? options.port : -1;
    }
    return boundPort;
}

void DevServer::Serve()
{
    if (dropListener) {
        dropListener->Serve(
            [this](const std::string& line) {
                // Only the request line arrives here, so the record holds the query's fields but
                // none from a POST body. "GET /time?x=1 HTTP/1.1" is split into method "GET" and
                // target "/time?x=1"; the path is then cut at the '?'.
                std::istringstream words(line);
                std::string method;
                std::string target;
                words >> method >> target;
                _Record(method, target.substr(0, target.find('?')), FormCodec::Parse(QueryOf(target)));
            },
            [this] { _Delay(); });
    } else if (server) {
        server->listen_after_bind();
    }
}

int DevServer::Start()
{
    if (Bind() < 0) {
        return -1;
    }
    thread = std::thread([this] { Serve(); });
    // httplib ignores a stop that comes before it runs; make sure it runs.
    while (server && !server->is_running()) {
        // The loop is skipped in drop mode, where `server` is null: the listener's wake-up byte
        // stays in its pipe, so an early Stop is not lost there.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return boundPort;
}

void DevServer::Stop()
{
    {
        // The flag changes under the mutex that _Delay waits with; otherwise a handler between
        // testing the flag and falling asleep could miss the notification and sleep its full
        // delay.
        std::lock_guard lock(stopMutex);
        stopping = true;
    }
    stopSignal.notify_all();
    if (server) {
        server->stop();
    }
    if (dropListener) {
        dropListener->Stop();
    }
    // Joined last, after the delays were woken and the back end was told to end, since the thread
    // finishes only then. The thread is not joinable after a first Stop or when Serve ran on the
    // caller's thread.
    if (thread.joinable()) {
        thread.join();
    }
}

std::string DevServer::baseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(boundPort) + "/";
}

std::vector<DevServer::Received> DevServer::received() const
{
    // Returns a copy made under the lock, so the caller can read it while handlers go on adding
    // requests.
    std::lock_guard lock(logMutex);
    return log;
}

// Splits both versions at the dots and compares the number lists from the left: "1.9" against
// "1.10" compares 9 with 10 and is below. A part that is not a number counts as 0.
bool DevServer::VersionBelow(const std::string& current, const std::string& store)
{
    auto parts = [](const std::string& version) {
        std::vector<std::int64_t> numbers;
        std::istringstream in(version);
        std::string part;
        while (std::getline(in, part, '.')) {
            numbers.push_back(ParseInt(part).value_or(0));
        }
        return numbers;
    };
    std::vector<std::int64_t> a = parts(current);
    std::vector<std::int64_t> b = parts(store);
    const std::size_t count = std::max(a.size(), b.size());
    // Without equal lengths a list that is a prefix of the other would compare as smaller, so
    // "1.2" would be below "1.2.0"; padded, both are 1, 2, 0 and neither is below.
    a.resize(count, 0);
    b.resize(count, 0);
    return a < b;
}

// Dots and slashes are refused along with all other characters outside the set, so a name cannot
// step out of the table folder. Names run from 1 to 128 characters.
bool DevServer::IsTableName(const std::string& name)
{
    if (name.empty() || name.size() > 128) {
        return false;
    }
    for (unsigned char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

void DevServer::_Routes()
{
    // These strings must match the comparisons in _Api letter for letter, odd spellings included.
    // A path listed here without a branch there ends in its final 404; a path missing here never
    // reaches _Handler and is not recorded.
    static constexpr const char* ApiPaths[] = {
        "/common/create_userid.php",
        "/common/devicechangegenerate.php",
        "/common/gemset.php",
        "/common/devicechangeexecute.php",
        "/common/getgembalance.php",
        "/common/devciechangedelete.php",
        "/common/forceupdate.php",
        "/common/operationgemcheck.php",
        "/common/operationgemdelete.php",
        "/pallorin/stageprogress.php",
        "/pallorin/stageprogress_version.php",
    };
    for (const char* path : ApiPaths) {
        // `path` is captured by value because the handler runs long after the loop variable is
        // gone.
        server->Post(path, _Handler([this, path](const httplib::Request& request, httplib::Response& response) {
            _Api(path, request, response);
        }));
    }
    server->Get(
        "/dao/quell/get_rootmaster.php", _Handler([this](const httplib::Request& request, httplib::Response& response) {
            _Master(true, request, response);
        }));
    server->Get(
        "/dao/quell/get_master.php", _Handler([this](const httplib::Request& request, httplib::Response& response) {
            _Master(false, request, response);
        }));
    server->Get("/time", _Handler([this](const httplib::Request&, httplib::Response& response) { _Time(response); }));
}

std::function<void(const httplib::Request&, httplib::Response&)> DevServer::_Handler(
    std::function<void(const httplib::Request&, httplib::Response&)> answer)
{
    // Every route records what it received, waits and, in garbage mode,
    // answers nonsense instead of its own answer.
    return [this, answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
        const bool form = request.method == "POST";
        // A POST carries its fields in the body and other requests in the query, so the query of a
        // POST is not recorded.
        _Record(request.method, request.path, FormCodec::Parse(form ? request.body : QueryOf(request.target)));
        _Delay();
        // Tested after recording and waiting but before the real answer, so a garbled request is
        // still logged yet changes no user state.
        if (options.garbage) {
            Answer(response, 200, GarbageBody);
            return;
        }
        answer(request, response);
    };
}

void DevServer::_Record(const std::string& method, const std::string& path, const FormCodec::Fields& fields)
{
    // One lock covers the list and the stream, which keeps both in the same order and stops lines
    // of parallel requests from mixing.
    std::lock_guard lock(logMutex);
    log.push_back({method, path, fields});
    if (options.log) {
        // Fields are written as an array of pairs, such as ["userid","7"], because a JSON object
        // would lose their order and merge repeated names.
        nlohmann::json line = {{"method", method}, {"path", path}, {"fields", nlohmann::json::array()}};
        for (const auto& [name, value] : fields) {
            line["fields"].push_back({name, value});
        }
        // Field values are whatever a client sent; invalid UTF-8 must not
        // end the server.
        *options.log << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    }
}

void DevServer::_Delay()
{
    if (options.delayMs <= 0) {
        return;
    }
    std::unique_lock lock(stopMutex);
    // The predicate guards against spurious wake-ups and ends the wait at once when the stop came
    // first. Nothing resets the flag, so later delays of this object return immediately.
    stopSignal.wait_for(lock, std::chrono::milliseconds(options.delayMs), [this] { return stopping; });
}

// Each branch first asks for all its fields, then tests `missing`, and only then uses the values
// or touches the user state. Malformed requests get 400; a wrong password is a regular answer with
// status 200.
void DevServer::_Api(const std::string& path, const httplib::Request& request, httplib::Response& response)
{
    const FormCodec::Fields fields = FormCodec::Parse(request.body);
    std::string missing;
    // Remembers only the first absent name and hands back an empty string, so a gemset request
    // without device and value is told "missing field device". A field that is found but empty
    // does not count as missing.
    auto field = [&](const char* name) {
        std::optional<std::string> value = FormCodec::Find(fields, name);
        if (!value && missing.empty()) {
            missing = name;
        }
        return value.value_or(std::string{});
    };
    auto bad = [&](const std::string& why) { Answer(response, 400, why); };

    const std::string bundleId = field("bundleid");
    if (path == "/common/create_userid.php") {
        if (!missing.empty()) {
            return bad("missing field " + missing);
        }
        return Answer(response, 200, "value=" + userState.CreateUser());
    }
    if (path == "/common/devicechangegenerate.php") {
        const std::string userId = field("userid");
        // Called for its side effect: the field must be present, but its value is not used.
        field("device");
        if (!missing.empty()) {
            return bad("missing field " + missing);
        }
        if (userId.empty()) {
            return bad("empty userid");
        }
        return Answer(response, 200, "value=" + userState.GeneratePassword(userId));
    }
    if (path == "/common/gemset.php") {
        const std::string userId = field("userid");
        field("device");
        const std::string value = field("value");
        if (!missing.empty()) {
            return bad("missing field " + missing);
        }
        const std::optional<std::int64_t> gems = ParseInt(value);
        if (userId.empty() || !gems) {
            return bad("bad userid or value");
        }
        userState.SetGems(userId, *gems);
        return Answer(response, 200, "result=ok");
    }
    if (path == "/common/devicechangeexecute.php") {
        const std::string password = field("password");
        field("device");
        if (!missing.empty()) {
            return bad("missing field " + missing);
        }
        // Looking up the password leaves it open; it is closed by the separate delete request.
        const std::optional<std::string> userId = userState.UserForPassword(password);
        return Answer(response, 200, userId ? "value=" + *userId : std::string("invalid_password"));
    }
    if (path == "/common/getgembalance.php" || path == "/common/devciechangedelete.php") {
        const std::string password = field("password");
        field("device");
        field("pw");
        const std::string userId = field("userid");
        if (!missing.empty()) {
            return bad("missing field " + missing);
        }
        // An unknown password yields an empty optional, which equals no string, so it is refused
        // just like a password that belongs to another user.
        if (userState.UserForPassword(password) != userId) {
            return Answer(response, 200, "invalid_password");
        }
        if (path == "/common/getgembalance.php") {
            return Answer(response, 200, "value=" + std::to_string(userState.Gems(userId)));
        }
        userState.DeletePassword(password);
        return Answer(response, 200, "result=ok");
    }
    if (path == "/common/forceupdate.php") {
        field("device");
        const std::string version = field("current_version");
        if (!missing.empty()) {
            return bad("missing field " + missing);
        }
        // An empty body means no update is needed. With store version "1.10", a client at "1.9"
        // gets the URL and one at "1.10" gets the empty body.
        const bool update = !options.forceUpdateUrl.empty() && VersionBelow(version, options.storeVersion);
        return Answer(response, 200, update ? "url=" + options.forceUpdateUrl : std::string{});
    }
    if (path == "/common/operationgemcheck.php" || path == "/common/operationgemdelete.php") {
        const std::string userId = field("userid");
        if (!missing.empty()) {
            return bad("missing field " + missing);
        }
        if (path == "/common/operationgemcheck.php") {
            return Answer(response, 200, "value=" + std::to_string(userState.Compensation(userId)));
        }
        userState.ClearCompensation(userId);
        return Answer(response, 200, "result=ok");
    }
    if (path == "/pallorin/stageprogress.php" || path == "/pallorin/stageprogress_version.php") {
        field("userid");
        field("device");
        const std::string stage = field("stage");
        const std::string result = field("result");
        if (path == "/pallorin/stageprogress_version.php") {
            field("version");
        }
        if (!missing.empty()) {
            return bad("missing field " + missing);
        }
        // The report is only validated, not stored: stage must be an integer and result exactly
        // "0" or "1".
        if (!ParseInt(stage) || (result != "0" && result != "1")) {
            return bad("bad stage or result");
        }
        return Answer(response, 200, "result=ok");
    }
    Answer(response, 404, "unknown endpoint");
}

void DevServer::_Master(bool root, const httplib::Request& request, httplib::Response& response)
{
    const std::optional<std::string> requested = FormCodec::Find(FormCodec::Parse(QueryOf(request.target)), "master");
    // The name becomes part of a file path: only plain table names pass.
    if (requested && !IsTableName(*requested)) {
        return Answer(response, 400, "bad master name");
    }
    // The root request needs no name and ignores a valid one, but a malformed name has already
    // been refused for both kinds.
    if (!root && !requested) {
        return Answer(response, 400, "missing master");
    }
    const std::string name = root ? std::string("RootMaster") : *requested;
    if (options.dataDir.empty()) {
        return Answer(response, 404, "no data folder");
    }
    // The file is opened anew on each request, so an edited table is served without a restart.
    std::ifstream file(options.dataDir / (name + ".json"), std::ios::binary);
    if (!file) {
        return Answer(response, 404, "no table " + name);
    }
    std::ostringstream text;
    text << file.rdbuf();
    Answer(response, 200, text.str(), JsonType);
}

void DevServer::_Time(httplib::Response& response)
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Seconds since the epoch with their fraction; an offset of 3600 puts the answered time one
    // hour ahead, and a negative one puts it behind.
    const double seconds = std::chrono::duration<double>(now).count() + options.timeOffset;
    const nlohmann::json answer
        = {{"id", "devserver"}, {"it", seconds}, {"st", seconds}, {"leap", 36}, {"next", 0}, {"step", 0}};
    Answer(response, 200, answer.dump(), JsonType);
}

} // namespace Tools
