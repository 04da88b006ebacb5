/*
 * Takes links apart with libcurl and escapes text for use in links. Both query readers cut the
 * text into the same pieces and differ in how they treat escapes, extra equals signs and repeated
 * names. Text that libcurl allocates is held by CurlText, which frees it with curl_free.
 */
#include "sdk/core/url.h"

#include <algorithm>
#include <cctype>
#include <ranges>

#include <curl/curl.h>

#include "engine/base/c_ptr.h"

namespace brightmere::sdk {

namespace {

using CurlText = CPtr<char, curl_free>;

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // On failure `text` stays null, so a missing part and an empty one both come back as "".
    curl_url_get(url, part, &text, 0);
    const CurlText owned(text);
    return owned ? owned.get() : "";
}

/// Escapes every byte but the unreserved ones and `exception`, which is written as `replacement`.
std::string Escape(std::string_view text, char exception, char replacement) {
    std::string escaped;
    for (const char byte : text) {
        if (byte == exception) {
            escaped += replacement;
        } else if (const CurlText escape{curl_easy_escape(nullptr, &byte, 1)}) {
            // The explicit length of 1 matters: with 0 the library would measure the text itself,
            // and a zero byte could not be escaped.
            escaped += escape.get();
        }
    }
    return escaped;
}

bool HasMalformedEscape(std::string_view text) {
    const auto isHex = [&](size_t at) {
        return at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at])) != 0;
    };
    for (size_t at = 0; at < text.size(); ++at) {
        // An escape cut off by the end of the text, such as "%4", is malformed as well.
        if (text[at] == '%' && !(isHex(at + 1) && isHex(at + 2))) return true;
    }
    return false;
}

std::string UnescapeFormData(std::string text) {
    // Must come before unescaping, or a plus written as "%2B" would turn into a blank: "a+b%2Bc"
    // has to give "a b+c".
    std::ranges::replace(text, '+', ' ');
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &length));
    // The length is needed because "%00" decodes to a zero byte, at which a plain C string would
    // end.
    return plain ? std::string(plain.get(), static_cast<size_t>(length)) : std::string();
}

std::vector<std::string> PiecesOf(std::string_view query) {
    if (query.starts_with('?')) query.remove_prefix(1);
    std::vector<std::string> pieces;
    // "a=1&&b=2" yields an empty piece in the middle; both readers skip it for want of an equals
    // sign.
    for (const auto piece : std::views::split(query, '&')) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    const CPtr<CURLU, curl_url_cleanup> url(curl_url());
    // The library reads up to the first zero byte, so a text that holds one would be judged by its
    // beginning only.
    if (!url || text.find('\0') != std::string::npos) return std::nullopt;
    // The flags admit schemes unknown to the library, such as a game's own, and blanks in the
    // link.
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE) !=
        CURLUE_OK)
        return std::nullopt;
    // The library would give the scheme in lower case.
    return Url{text.substr(0, text.find(':')), PartOf(url.get(), CURLUPART_HOST),
               PartOf(url.get(), CURLUPART_QUERY)};
}

std::optional<TextMap> DecodeQuery(std::string_view query) {
    // The whole query is checked first, so a bad escape refuses it even in a piece that would be
    // skipped.
    if (HasMalformedEscape(query)) return std::nullopt;
    TextMap values;
    for (const std::string& piece : PiecesOf(query)) {
        const size_t equals = piece.find('=');
        if (equals == std::string::npos) continue;
        // The cut is at the first equals sign: "a=b=c" gives "a" the value "b=c", where
        // ParseQueryString skips the piece. Names are compared after decoding.
        values.emplace(UnescapeFormData(piece.substr(0, equals)), UnescapeFormData(piece.substr(equals + 1)));
    }
    return values;
}

TextMap ParseQueryString(std::string_view query) {
    TextMap values;
    for (const std::string& piece : PiecesOf(query)) {
        const size_t equals = piece.find('=');
        if (std::ranges::count(piece, '=') == 1) values[piece.substr(0, equals)] = piece.substr(equals + 1);
    }
    return values;
}

std::string EscapeFormData(std::string_view text) {
    return Escape(text, ' ', '+');
}

std::string FileUrl(std::string_view absolutePath) {
    return "file://" + Escape(absolutePath, '/', '/');
}

}  // namespace brightmere::sdk
