/*
 * Turns a form body into name and value pairs, by URL decoding or by cutting it at the multipart
 * boundary.
 */
#include "standin/web/Forms.h"

#include "platform/Url.h"

namespace standin {
namespace {

/// What follows the first `mark`; empty when there is none.
std::string_view after(std::string_view text, std::string_view mark) {
    const size_t at = text.find(mark);
    return at == std::string_view::npos ? std::string_view() : text.substr(at + mark.size());
}

std::string_view before(std::string_view text, std::string_view mark) {
    // Without the mark, `find` gives npos and the whole text is returned.
    return text.substr(0, text.find(mark));
}

}  // namespace

platform::Fields formFields(std::string_view contentType, std::string_view body) {
    if (contentType.starts_with("application/x-www-form-urlencoded")) return platform::url::decodeForm(body);
    if (!contentType.starts_with("multipart/form-data")) return {};

    const std::string boundary = "--" + std::string(before(after(contentType, "boundary="), ";"));
    platform::Fields fields;
    // After the closing boundary comes "--" instead of a line break, which ends the loop.
    for (std::string_view rest = after(body, boundary); rest.starts_with("\r\n");
         rest = after(rest, "\r\n" + boundary)) {
        const std::string_view part = before(rest, "\r\n" + boundary);
        // The space before `name` keeps `filename="` from matching.
        fields.emplace_back(before(after(before(part, "\r\n\r\n"), " name=\""), "\""), after(part, "\r\n\r\n"));
    }
    return fields;
}

}  // namespace standin
