// One HTTP request with a time-out, retries and callbacks.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/http.h"
#include "engine/tasks/task.h"

namespace brightmere {

/// Make it with `std::make_shared`: once started it keeps itself alive until it ends. One callback runs, in
/// a later frame; any may be empty, and the headers are given only when nobody takes the body.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Headers = std::map<std::string, std::string>;
    using TextCallback = std::function<void(const std::string&)>;
    using HeaderCallback = std::function<void(const Headers&)>;

    static constexpr int NoTimeOut = -1;

    WebRequest(std::string url, TextCallback success, TextCallback error, HeaderCallback headers);
    /// A POST when there is a form.
    WebRequest(std::string url, std::optional<HttpForm> form, TextCallback success, TextCallback error,
               HeaderCallback headers);

    /// How many passes may fail before the error is reported. A time-out is reported at once.
    void SetErrorReSendNum(int passes) { m_MaxErrorNum = passes; }
    void SetTimeOut(int seconds) { m_TimeOut = seconds; }

    /// Abandons any earlier pass.
    void Start();
    /// Aborts the request; no callback runs.
    void Stop() const { m_RequestContinuer.Stop(); }

private:
    Task<> Run(std::shared_ptr<WebRequest> keepAlive);
    /// Absent after a time-out.
    Task<std::optional<HttpResponse>> SendOnce() const;
    void ReportFailure(const HttpResponse& response) const;
    void ReportSuccess(const HttpResponse& response) const;

    int m_MaxErrorNum = 1;
    int m_TimeOut = NoTimeOut;
    int m_CurErrorNum = 0;
    std::string m_Url;
    std::optional<HttpForm> m_WwwForm;
    TextCallback m_SuccessCallback;
    TextCallback m_ErrorCallback;
    HeaderCallback m_HeaderCallback;
    TaskHandle m_RequestContinuer;
};

}  // namespace brightmere
