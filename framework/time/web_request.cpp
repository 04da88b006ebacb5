/*
 * Runs an HTTP exchange as a routine hosted by TimeCenter: Start launches Run, which awaits
 * SendOnce for each pass and ends in a report. A failed response is sent again until m_MaxErrorNum
 * failures have been counted, while a time-out ends the run at once. Stop cancels the routine and
 * with it the report.
 */
#include "framework/time/web_request.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "framework/time/time_center.h"

namespace brightmere {

namespace {

std::string_view NameOf(HttpResult result) {
    switch (result) {
        case HttpResult::Success: return "Success";
        case HttpResult::ConnectionError: return "ConnectionError";
        case HttpResult::ProtocolError: return "ProtocolError";
        case HttpResult::DataProcessingError: return "DataProcessingError";
    }
    return {};
}

}  // namespace

WebRequest::WebRequest(std::string url, TextCallback success, TextCallback error, HeaderCallback headers)
    : WebRequest(std::move(url), std::nullopt, std::move(success), std::move(error), std::move(headers)) {}

WebRequest::WebRequest(std::string url, std::optional<HttpForm> form, TextCallback success,
                       TextCallback error, HeaderCallback headers)
    : m_Url(std::move(url)),
      m_WwwForm(std::move(form)),
      m_SuccessCallback(std::move(success)),
      m_ErrorCallback(std::move(error)),
      m_HeaderCallback(std::move(headers)) {}

void WebRequest::Start() {
    // Made before Stop, so that the new routine already holds a reference in case the stopped one
    // had the last.
    Task<> routine = Run(shared_from_this());
    Stop();
    m_RequestContinuer = TimeCenter::Instance().StartRoutine(std::move(routine));
}

Task<> WebRequest::Run(std::shared_ptr<WebRequest> /*keepAlive*/) {
    while (true) {
        const std::optional<HttpResponse> response = co_await SendOnce();
        if (!response) break;
        if (response->result == HttpResult::Success) co_return ReportSuccess(*response);
        // With a limit of 3, the first two failures are sent again and the third is reported.
        if (++m_CurErrorNum >= m_MaxErrorNum) co_return ReportFailure(*response);
    }
    if (m_ErrorCallback) m_ErrorCallback("Request Timed Out");
}

Task<std::optional<HttpResponse>> WebRequest::SendOnce() const {
    // Taken anew for each pass, so a repeat has the full time again.
    const double start = Time::RealtimeSinceStartup();
    HttpRequest request{.url = m_Url, .form = m_WwwForm};
    if (m_TimeOut > 0) request.timeoutSeconds = m_TimeOut;
    const std::unique_ptr<HttpCall> call = HttpClient::Current().Send(std::move(request));
    while (true) {
        co_await NextFrame();
        // Checked before Poll, so an answer that turns up in the frame where the limit is reached
        // is dropped.
        if (m_TimeOut > 0 && Time::RealtimeSinceStartup() - start >= m_TimeOut) co_return std::nullopt;
        if (std::optional<HttpResponse> response = call->Poll()) co_return response;
    }
}

void WebRequest::ReportFailure(const HttpResponse& response) const {
    if (!m_ErrorCallback) return;
    // The callback may release the owner's reference, as TimeCenter does by starting its next
    // request; Run's parameter keeps this object until the report returns.
    m_ErrorCallback(response.body.empty() ? "error" : response.body);
    Console::Log(fmt::format("Request Error {}", response.body.empty() ? "null" : NameOf(response.result)));
}

void WebRequest::ReportSuccess(const HttpResponse& response) const {
    if (m_SuccessCallback) {
        m_SuccessCallback(response.body);
        Console::Log(fmt::format("Request Success {}", response.body.empty() ? "null" : response.body));
    } else if (m_HeaderCallback) {
        m_HeaderCallback(response.headers);
    } else {
        Console::Log("Request No headers");
    }
}

}  // namespace brightmere
