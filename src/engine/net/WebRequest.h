#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// One HTTP transfer (GET or form POST) run on the engine's shared transfer
/// queue. Nothing happens until `PollAll` is called: the engine loop calls it
/// once per frame, so every request advances on the main thread without
/// blocking it.
///
/// A started request is kept by the queue until it has finished, so dropping
/// the returned pointer does not cancel it; whoever still holds it sees the
/// result once `isDone()` is true.
class WebRequest final {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    /// Starts an HTTP GET of `url`.
    static std::shared_ptr<WebRequest> Get(std::string url);
    /// Starts an HTTP POST of `fields` as an application/x-www-form-urlencoded
    /// body, in the given order, UTF-8 and percent-encoded.
    static std::shared_ptr<WebRequest> PostForm(std::string url, Fields fields);

    /// Advances every running transfer without blocking and finishes those
    /// that completed. Call once per frame on the main thread.
    static void PollAll();
    /// Number of transfers started and not yet finished.
    static std::size_t RunningCount();

    /// The form body for `fields`: name=value pairs joined by "&", each name
    /// and value percent-encoded (space as "+", unreserved characters kept).
    static std::string EncodeForm(const Fields& fields);
    /// Percent-encodes one form name or value.
    static std::string EncodeFormComponent(const std::string& text);

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    WebRequest(WebRequest&&) = delete;
    WebRequest& operator=(WebRequest&&) = delete;
    ~WebRequest();

    /// True once the transfer has ended, successfully or not.
    bool isDone() const { return done; }
    /// Empty on success; the transport's error text, or "HTTP <code>" for a
    /// 4xx/5xx answer. Empty while the transfer runs.
    const std::string& error() const { return errorText; }
    /// The response body; empty until the transfer is done, so a caller
    /// that gives up early never reads half an answer.
    const std::string& text() const { return body; }
    /// The HTTP status code, 0 when no answer was received.
    long responseCode() const { return statusCode; }
    const std::string& url() const { return address; }

private:
    struct Handle;
    class Queue;
    struct Token { };

public:
    // Only the factories can make one (the token is private); public so
    // std::make_shared can reach it.
    WebRequest(Token, std::string url);

private:
    static std::shared_ptr<WebRequest> _Start(std::shared_ptr<WebRequest> request);
    static std::size_t _OnBody(char* data, std::size_t size, std::size_t count, void* self);
    void _Finish(int curlCode);
    void _Fail(std::string text);

    std::string address;
    std::string postBody;
    std::string received;
    std::string body;
    std::string errorText;
    long statusCode = 0;
    bool post = false;
    bool done = false;
    std::unique_ptr<Handle> handle;
};

} // namespace Engine
