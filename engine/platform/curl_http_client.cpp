/*
 * Each request runs libcurl on a thread of its own, while the caller polls a call object for the
 * outcome. Send starts a Transfer with std::async and shares its future and stop source between
 * that call and the client's list. The Transfer sets up an easy handle, drives it through a multi
 * handle, then reads the status and headers and sorts the result. Destroying the call or the
 * client requests a stop, which wakes the waiting thread.
 */
#include "engine/platform/curl_http_client.h"

#include <cctype>
#include <chrono>
#include <stop_token>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/base/c_ptr.h"

namespace brightmere {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 5;
constexpr int LongestPollMs = 1000;
constexpr int FirstErrorStatus = 400;

// Gives header names one spelling however the server wrote them: "content-TYPE" becomes
// "Content-Type".
std::string Capitalised(std::string name) {
    bool wordStarts = true;
    for (char& c : name) {
        // std::toupper and std::tolower are undefined for negative values, which a plain char may
        // hold.
        const auto letter = static_cast<unsigned char>(c);
        c = static_cast<char>(wordStarts ? std::toupper(letter) : std::tolower(letter));
        wordStarts = c == '-';
    }
    return name;
}

bool IsReady(const std::shared_future<HttpResponse>& response) {
    return response.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

/// One request from start to end, on the thread that calls `Run`.
class Transfer {
public:
    explicit Transfer(std::stop_token abort) : abort_(std::move(abort)) {}

    HttpResponse Run(const HttpRequest& request) {
        if (!curl_ || !multi_) return {.error = "The HTTP client cannot start"};
        Configure(request);
        const CURLcode code = Perform();
        // The status has to be read before Classify, which tells an HTTP error from a success by
        // it.
        ReadHead();
        Classify(code);
        return std::move(response_);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        // curl_easy_setopt is variadic and converts nothing, so numeric options must be passed as
        // long, as in 1L.
        curl_easy_setopt(curl_.get(), option, value);
    }

    void Configure(const HttpRequest& request) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, Protocols);
        // A request that starts on https may not be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : Protocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 requires the certificate to match the host name.
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Transfers run on several threads, where libcurl's use of signals for timeouts would be a
        // hazard.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        Set(CURLOPT_WRITEDATA, this);
        // An abort must not wait for a name server that does not answer.
        Set(CURLOPT_QUICK_EXIT, 1L);
        if (request.timeoutSeconds) Set(CURLOPT_TIMEOUT, long{*request.timeoutSeconds});
        // Makes the request a POST. The copying option is needed because the encoded body is a
        // temporary that is gone after this line.
        if (request.form) Set(CURLOPT_COPYPOSTFIELDS, Encoded(*request.form).c_str());
    }

    std::string Escaped(const std::string& text) const {
        const CPtr<char, curl_free> escaped(
            curl_easy_escape(curl_.get(), text.c_str(), static_cast<int>(text.size())));
        // A failed escape yields an empty string, not an error.
        return escaped ? escaped.get() : "";
    }

    // Pairs a with "x y" and b with "1&2" give "a=x%20y&b=1%262".
    std::string Encoded(const HttpForm& form) const {
        std::string body;
        for (const auto& [name, value] : form) {
            body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escaped(name), Escaped(value));
        }
        return body;
    }

    /// Unlike a plain blocking transfer, this one can be woken the moment it is aborted.
    CURLcode Perform() {
        // If the stop has already been requested, the callback runs right here. libcurl keeps a
        // wakeup for the next poll, so one that falls between the loop's test and the poll is not
        // lost.
        const std::stop_callback wake(abort_, [this] { curl_multi_wakeup(multi_.get()); });
        curl_multi_add_handle(multi_.get(), curl_.get());
        int running = 0;
        while (curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0 &&
               !abort_.stop_requested()) {
            curl_multi_poll(multi_.get(), nullptr, 0, LongestPollMs, nullptr);
        }
        int queued = 0;
        const CURLMsg* done = curl_multi_info_read(multi_.get(), &queued);
        // No message means the loop ended before the transfer did, and that is reported as an
        // abort. The code is copied out now because removing the handle invalidates the message.
        const CURLcode code = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi_.get(), curl_.get());
        return code;
    }

    void ReadHead() {
        long status = 0;
        curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);

        constexpr int LastRequest = -1;
        curl_header* header = nullptr;
        // After redirects only the final response's headers are read. A repeated name keeps its
        // last value.
        while ((header = curl_easy_nextheader(curl_.get(), CURLH_HEADER, LastRequest, header))) {
            response_.headers[Capitalised(header->name)] = header->value;
        }
    }

    void Classify(CURLcode code) {
        // This is how libcurl reports that OnBody refused a chunk; the part already received is
        // dropped.
        if (code == CURLE_WRITE_ERROR) {
            response_.result = HttpResult::DataProcessingError;
            response_.error = "The response is too long";
            response_.body.clear();
        } else if (code != CURLE_OK) {
            response_.result = HttpResult::ConnectionError;
            response_.error = curl_easy_strerror(code);
        } else if (response_.status >= FirstErrorStatus) {
            response_.result = HttpResult::ProtocolError;
            response_.error = fmt::format("HTTP {}", response_.status);
        } else {
            response_.result = HttpResult::Success;
        }
    }

    static size_t OnBody(char* bytes, size_t /*one*/, size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->response_.body;
        // Returning fewer bytes than were offered makes libcurl end the transfer with a write
        // error.
        if (body.size() + count > CurlHttpClient::MaxBodyBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    // Declared before the easy handle so that it is destroyed after it.
    CPtr<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    CPtr<CURL, curl_easy_cleanup> curl_{curl_easy_init()};
    std::stop_token abort_;
    HttpResponse response_;
};

class CurlCall final : public HttpCall {
public:
    CurlCall(std::shared_future<HttpResponse> response, std::stop_source abort)
        : response_(std::move(response)), abort_(std::move(abort)) {}
    // Only requests the stop and does not wait for the thread. After a finished transfer it has no
    // effect.
    ~CurlCall() override { abort_.request_stop(); }

    std::optional<HttpResponse> Poll() override {
        if (!IsReady(response_)) return std::nullopt;
        // A shared future can be read repeatedly, so later polls return the same response again.
        return response_.get();
    }

private:
    std::shared_future<HttpResponse> response_;
    std::stop_source abort_;
};

}  // namespace

CurlHttpClient::CurlHttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttpClient::~CurlHttpClient() {
    // All are told to stop before any is waited for, so they wind down side by side. The global
    // cleanup must come after the last thread has finished with libcurl.
    for (const Worker& worker : workers_) worker.abort.request_stop();
    for (const Worker& worker : workers_) worker.response.wait();
    curl_global_cleanup();
}

std::unique_ptr<HttpCall> CurlHttpClient::Send(HttpRequest request) {
    // Finished workers are cleared out only here, so they stay listed until the next request.
    std::erase_if(workers_, [](const Worker& worker) { return IsReady(worker.response); });

    Worker worker;
    worker.response =
        std::async(std::launch::async, [request = std::move(request), abort = worker.abort.get_token()] {
            return Transfer(abort).Run(request);
        });
    workers_.push_back(worker);
    return std::make_unique<CurlCall>(worker.response, worker.abort);
}

}  // namespace brightmere
