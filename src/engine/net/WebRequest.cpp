#include "engine/net/WebRequest.h"

#include <algorithm>
#include <array>

#include <curl/curl.h>

namespace Engine {

// The easy handle of one transfer and everything curl keeps pointers to
// while it runs.
struct WebRequest::Handle final {
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};

    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle(Handle&&) = delete;
    Handle& operator=(Handle&&) = delete;
    ~Handle()
    {
        if (easy) {
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headers);
    }
};

// The one multi handle of the process and the transfers attached to it. It
// owns the running requests so a request nobody holds any more still ends
// cleanly instead of being cut off mid-transfer.
class WebRequest::Queue final {
public:
    Queue()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;
    Queue(Queue&&) = delete;
    Queue& operator=(Queue&&) = delete;
    ~Queue()
    {
        for (auto& request : running) {
            curl_multi_remove_handle(multi, request->handle->easy);
        }
        running.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    static Queue& Instance()
    {
        static Queue queue;
        return queue;
    }

    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<WebRequest>> running;
};

WebRequest::WebRequest(Token, std::string url)
    : address(std::move(url))
{
}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url)
{
    return _Start(std::make_shared<WebRequest>(Token{}, std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, Fields fields)
{
    auto request = std::make_shared<WebRequest>(Token{}, std::move(url));
    request->post = true;
    request->postBody = EncodeForm(fields);
    return _Start(std::move(request));
}

std::string WebRequest::EncodeFormComponent(const std::string& text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*'
            || c == '-' || c == '.' || c == '_';
        if (keep) {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(Hex[c >> 4]);
            out.push_back(Hex[c & 0x0F]);
        }
    }
    return out;
}

std::string WebRequest::EncodeForm(const Fields& fields)
{
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out.push_back('&');
        }
        out += EncodeFormComponent(fields[i].first);
        out.push_back('=');
        out += EncodeFormComponent(fields[i].second);
    }
    return out;
}

std::shared_ptr<WebRequest> WebRequest::_Start(std::shared_ptr<WebRequest> request)
{
    Queue& queue = Queue::Instance();
    request->handle = std::make_unique<Handle>();
    Handle& h = *request->handle;
    if (!h.easy || !queue.multi) {
        request->_Fail("could not create an HTTP transfer");
        return request;
    }

    CURL* easy = h.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request->address.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::_OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, h.errorBuffer.data());
    // Signals would interrupt the game's own thread; the threaded resolver
    // does not need them.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Addresses come from settings and server answers: only web protocols,
    // also after a redirect.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    if (request->post) {
        // curl sends the body as application/x-www-form-urlencoded. Without
        // "Expect:" a larger form would wait for a 100 reply most small
        // servers never send.
        h.headers = curl_slist_append(h.headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, h.headers);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->postBody.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->postBody.size()));
    }

    if (curl_multi_add_handle(queue.multi, easy) != CURLM_OK) {
        request->_Fail("could not start the HTTP transfer");
        return request;
    }
    queue.running.push_back(request);
    return request;
}

void WebRequest::PollAll()
{
    Queue& queue = Queue::Instance();
    if (queue.running.empty()) {
        return;
    }
    int stillRunning = 0;
    curl_multi_perform(queue.multi, &stillRunning);

    int pending = 0;
    while (CURLMsg* message = curl_multi_info_read(queue.multi, &pending)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        auto found = std::find_if(queue.running.begin(), queue.running.end(),
            [easy](const std::shared_ptr<WebRequest>& r) { return r->handle && r->handle->easy == easy; });
        curl_multi_remove_handle(queue.multi, easy);
        if (found == queue.running.end()) {
            continue;
        }
        // Keep the request alive past its removal from the queue: the queue
        // may hold the last reference.
        std::shared_ptr<WebRequest> request = std::move(*found);
        queue.running.erase(found);
        request->_Finish(static_cast<int>(result));
    }
}

std::size_t WebRequest::RunningCount()
{
    return Queue::Instance().running.size();
}

std::size_t WebRequest::_OnBody(char* data, std::size_t size, std::size_t count, void* self)
{
    auto* request = static_cast<WebRequest*>(self);
    request->received.append(data, size * count);
    return size * count;
}

void WebRequest::_Finish(int curlCode)
{
    const auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    curl_easy_getinfo(handle->easy, CURLINFO_RESPONSE_CODE, &status);
    statusCode = status;
    if (code != CURLE_OK) {
        const char* detail = handle->errorBuffer.data();
        errorText = detail[0] != '\0' ? std::string(detail) : std::string(curl_easy_strerror(code));
    } else if (statusCode >= 400) {
        errorText = "HTTP " + std::to_string(statusCode);
    }
    body = std::move(received);
    done = true;
    // The connection stays in the multi handle's cache; the easy handle is
    // of no further use.
    handle.reset();
}

void WebRequest::_Fail(std::string text)
{
    errorText = std::move(text);
    done = true;
    handle.reset();
}

} // namespace Engine
